"""Archives for the batch's tests, built in memory with zipfile and
tarfile: a dict of member name -> text, bytes, a nested archive (Zip or
Tar) or a link (Link); and the damage the hostile cases need."""

import io
import tarfile
import zipfile


class Link:
    """A symbolic link member pointing at target."""

    def __init__(self, target):
        self.target = target


class HardLink:
    """A tar's hard link member to target, named from the archive's root."""

    def __init__(self, target):
        self.target = target


class Zip:
    """A zip archive inside another, of these members."""

    def __init__(self, members):
        self.members = members


class Tar:
    """A tar archive inside another; mode "w:gz", "w:xz", "w:bz2" or "w"."""

    def __init__(self, members, mode="w:gz"):
        self.members = members
        self.mode = mode


def content(value):
    if isinstance(value, Zip):
        return zip_bytes(value.members)
    if isinstance(value, Tar):
        return tar_bytes(value.members, value.mode)
    return value.encode() if isinstance(value, str) else value


def zip_bytes(members, compression=zipfile.ZIP_DEFLATED):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", compression) as z:
        for name, value in members.items():
            info = zipfile.ZipInfo(name, (2026, 1, 1, 0, 0, 0))
            info.compress_type = compression
            if isinstance(value, Link):
                info.create_system = 3
                info.external_attr = 0o120777 << 16
                z.writestr(info, value.target)
            else:
                info.external_attr = 0o644 << 16
                z.writestr(info, content(value))
    return out.getvalue()


def tar_bytes(members, mode="w:gz"):
    """members: a dict, or a list of (name, value) where a name may come
    twice, as in a tar appended to with tar -r."""
    out = io.BytesIO()
    with tarfile.open(fileobj=out, mode=mode) as t:
        for name, value in (members.items() if isinstance(members, dict) else members):
            info = tarfile.TarInfo(name)
            info.mtime = 0
            if isinstance(value, HardLink):
                info.type = tarfile.LNKTYPE
                info.linkname = value.target
                t.addfile(info)
            elif isinstance(value, Link):
                info.type = tarfile.SYMTYPE
                info.linkname = value.target
                t.addfile(info)
            elif value is None:
                info.type = tarfile.DIRTYPE
                t.addfile(info)
            else:
                data = content(value)
                info.size = len(data)
                t.addfile(info, io.BytesIO(data))
    return out.getvalue()


def encrypted(zip_data, name):
    """The zip with member name marked encrypted (the flag bit in its
    local header and in the central directory)."""
    data = bytearray(zip_data)
    raw = name.encode()
    for signature, flag_at, name_at in ((b"PK\x03\x04", 6, 30), (b"PK\x01\x02", 8, 46)):
        at = data.find(signature)
        while at >= 0:
            if data[at + name_at:at + name_at + len(raw)] == raw:
                data[at + flag_at] |= 1
            at = data.find(signature, at + 4)
    return bytes(data)


def damaged(zip_data, text):
    """The zip with the first byte of text changed where it is stored
    (a stored member's data), so that its CRC no longer matches."""
    data = bytearray(zip_data)
    at = data.find(text.encode())
    assert at >= 0
    data[at] ^= 0x20
    return bytes(data)
