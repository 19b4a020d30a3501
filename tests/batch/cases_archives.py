"""tokalike-batch reading archives as the folders they hold: each format,
archives in folders and in archives, the same table as the same files in
folders (apart from the names), and every hostile archive: members that
lead out of it, links out of it, members and archives over the size
limits, nesting over the limit, damaged and encrypted members.  Every
archive is built here, in memory (archive_build.py)."""

import os
import sys
import zipfile
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from archive_build import (HardLink, Link, Tar, Zip, damaged, encrypted, tar_bytes,  # noqa: E402
                           zip_bytes)
from batch_table import HEADER, row, summary  # noqa: E402
from tokalike_case import Case  # noqa: E402

PROGRAMS = ["tokalike-batch"]

A = "p q r s t\np q r s t\n"
B = "p q r s t\nu v w\n"
C = "k l m n o\n"
CLASS = {"s01/A.txt": A, "s02/B.txt": B, "s03/C.txt": C}


def listed(a, b, files=3, compared=3, extra=""):
    """The table and summary of A against B (C shares nothing)."""
    return dict(stdout=HEADER + row((10, 8), (10, 5), 2, 5, (2, 1), (a, b)),
                stderr=summary(files, None, compared, 1, (15 / 18, a, b), extra=extra))


def hostile(name, members, message, a="s01/A.txt", b="s02/B.txt", args=(), files=3,
            archive=None):
    """A class archive with something hostile in it: the message, then the
    rest compared as usual, status 1."""
    data = archive if archive is not None else zip_bytes({**CLASS, **members})
    out = listed(f"class.zip/{a}", f"class.zip/{b}", files=files,
                 compared=files * (files - 1) // 2)
    return Case(name=name, args=["text", "-r", "4", *args, "class.zip"],
                files={"class.zip": data}, stdout=out["stdout"],
                stderr="".join(f"tokalike-batch: {m}\n" for m in message) + out["stderr"],
                status=1)


def fan(levels):
    """Two archives inside each archive, levels deep: 2 ** levels at the
    bottom, as a zip bomb of nested archives is made."""
    if levels == 0:
        return {"A.txt": "p q r s t\n"}
    return {"a.zip": Zip(fan(levels - 1)), "b.zip": Zip(fan(levels - 1))}


def fan_names(levels, prefix):
    """The archives at depth levels below prefix, in the walk's order."""
    if levels == 0:
        return [prefix]
    return fan_names(levels - 1, prefix + "/a.zip") + fan_names(levels - 1, prefix + "/b.zip")


def same_as_folders(extension, data):
    return Case(name=f"a {extension} archive gives the folders' table, names aside",
                args=["text", "-r", "4", f"class{extension}"], files={f"class{extension}": data},
                **listed(f"class{extension}/s01/A.txt", f"class{extension}/s02/B.txt"))


# A member stored, so that its bytes can be damaged where they lie.
STORED = zip_bytes(CLASS, zipfile.ZIP_STORED)
BAD_CRC = zlib.crc32(b"K l m n o\n")
GOOD_CRC = zlib.crc32(C.encode())


def nested(levels):
    """The class inside levels archives inside the class archive."""
    members = CLASS
    for k in range(levels):
        members = {f"l{k}.zip": Zip(members)}
    return members


DEEP5 = "/".join(f"l{k}.zip" for k in range(4, -1, -1))

# 1,024 bytes: 256 words of three letters, each with the blank or line
# end after it, sixteen a line.
KIB = "".join(f"a{chr(97 + k // 26 % 26)}{chr(97 + k % 26)}" + ("\n" if k % 16 == 15 else " ")
              for k in range(256))
assert len(KIB) == 1024

CASES = [
    Case(name="the class in folders", args=["text", "-r", "4", "class"],
         files={f"class/{n}": t for n, t in CLASS.items()},
         **listed("class/s01/A.txt", "class/s02/B.txt")),
    same_as_folders(".zip", zip_bytes(CLASS)),
    same_as_folders(".tar", tar_bytes(CLASS, "w")),
    same_as_folders(".tar.gz", tar_bytes(CLASS, "w:gz")),
    same_as_folders(".tgz", tar_bytes(CLASS, "w:gz")),
    same_as_folders(".tar.xz", tar_bytes(CLASS, "w:xz")),
    same_as_folders(".tar.bz2", tar_bytes(CLASS, "w:bz2")),
    Case(name="by submissions, an archive gives the folders' submissions",
         args=["text", "-r", "4", "--submissions", "class.zip"],
         files={"class.zip": zip_bytes(CLASS)},
         stdout=HEADER + row((10, 8), (10, 5), 2, 5, (2, 1), ("class.zip/s01", "class.zip/s02"))
         + row((10, 8), (10, 5), 2, 5, (2, 1), ("class.zip/s01/A.txt", "class.zip/s02/B.txt"),
               "  "),
         stderr=summary(3, 3, 3, 1, (15 / 18, "class.zip/s01", "class.zip/s02"))),
    Case(name="members in the order a folder's walk gives, whatever the archive's order",
         args=["text", "-r", "4", "class.zip"],
         files={"class.zip": zip_bytes({"s.txt": B, "s/x.txt": A})},
         stdout=HEADER + row((10, 8), (10, 5), 2, 5, (2, 1), ("class.zip/s/x.txt",
                                                            "class.zip/s.txt")),
         stderr=summary(2, None, 1, 1, (15 / 18, "class.zip/s/x.txt", "class.zip/s.txt"))),
    Case(name="students' own archives in a class folder, each a submission",
         args=["text", "-r", "4", "--submissions", "class"],
         files={"class/s01.zip": zip_bytes({"src/A.txt": A}),
                "class/s02.tar.gz": tar_bytes({"B.txt": B, "doc/notes.md": "x"}),
                "class/s03/C.txt": C},
         stdout=HEADER + row((10, 8), (10, 5), 2, 5, (2, 1), ("class/s01.zip", "class/s02.tar.gz"))
         + row((10, 8), (10, 5), 2, 5, (2, 1), ("class/s01.zip/src/A.txt",
                                               "class/s02.tar.gz/B.txt"), "  "),
         stderr=summary(3, 3, 3, 1, (15 / 18, "class/s01.zip", "class/s02.tar.gz"))),
    Case(name="a student's zip and tarball inside the class zip",
         args=["text", "-r", "4", "--submissions", "class.zip"],
         files={"class.zip": zip_bytes({"s01/work.zip": Zip({"src/A.txt": A}),
                                        "s02/work.tar.xz": Tar({"B.txt": B}, "w:xz"),
                                        "s03/C.txt": C})},
         stdout=HEADER + row((10, 8), (10, 5), 2, 5, (2, 1), ("class.zip/s01", "class.zip/s02"))
         + row((10, 8), (10, 5), 2, 5, (2, 1), ("class.zip/s01/work.zip/src/A.txt",
                                               "class.zip/s02/work.tar.xz/B.txt"), "  "),
         stderr=summary(3, 3, 3, 1, (15 / 18, "class.zip/s01", "class.zip/s02"))),
    Case(name="an archive named twice is read once",
         args=["text", "-r", "4", "class.zip", "./class.zip"],
         files={"class.zip": zip_bytes(CLASS)},
         **listed("class.zip/s01/A.txt", "class.zip/s02/B.txt")),
    Case(name="hidden members stay skipped, as in folders",
         args=["text", "-r", "4", "class.zip"],
         files={"class.zip": zip_bytes({**CLASS, ".hidden/A.txt": A, "s03/.A.txt": A})},
         **listed("class.zip/s01/A.txt", "class.zip/s02/B.txt")),
    Case(name="a member named with .. is skipped and named; a .. that stays inside is read",
         args=["text", "-r", "4", "class.zip"],
         files={"class.zip": zip_bytes({"../evil.txt": A, "s04/../../evil.txt": A,
                                        "s01/A.txt": A, "s02/x/../B.txt": B})},
         stdout=HEADER + row((10, 8), (10, 5), 2, 5, (2, 1), ("class.zip/s01/A.txt",
                                                            "class.zip/s02/B.txt")),
         stderr="tokalike-batch: class.zip: member ../evil.txt leads out of the archive; skipped\n"
         "tokalike-batch: class.zip: member s04/../../evil.txt leads out of the archive; skipped\n"
         + summary(2, None, 1, 1, (15 / 18, "class.zip/s01/A.txt", "class.zip/s02/B.txt")),
         status=1),
    hostile("a member with an absolute name is skipped and named", {"/etc/evil.txt": A},
            ["class.zip: member /etc/evil.txt leads out of the archive; skipped"]),
    Case(name="links out of a tar are named and not followed; a link inside is not read twice",
         args=["text", "-r", "4", "class.tar"],
         files={"class.tar": tar_bytes({**CLASS, "s02/in.txt": Link("B.txt"),
                                        "s02/up.txt": Link("../../../etc/passwd"),
                                        "s03/abs.txt": Link("/etc/passwd")}, "w")},
         stdout=listed("class.tar/s01/A.txt", "class.tar/s02/B.txt")["stdout"],
         stderr="tokalike-batch: class.tar/s02/up.txt: a link to ../../../etc/passwd, outside "
         "the archive; not followed\n"
         "tokalike-batch: class.tar/s03/abs.txt: a link to /etc/passwd, outside the archive; "
         "not followed\n" + listed("class.tar/s01/A.txt", "class.tar/s02/B.txt")["stderr"],
         status=1),
    *[Case(name=f"a {kind} to a classmate's file in {archive} is that file, as in a folder",
           args=["text", "-r", "4", "--submissions", archive],
           files={archive: data} if data else {"d/s01/A.txt": A, "d/s02/B.txt": B},
           setup=[] if data else ["mkdir d/s03 && ln -s ../s01/A.txt d/s03/A.txt"],
           stdout=HEADER + row((10, 10), (10, 10), 1, 10, (2, 2), (f"{archive}/s01", f"{archive}/s03"))
           + row((10, 10), (10, 10), 1, 10, (2, 2), (f"{archive}/s01/A.txt", f"{archive}/s03/A.txt"),
                 "  ")
           + row((10, 8), (10, 5), 2, 5, (2, 1), (f"{archive}/s01", f"{archive}/s02"))
           + row((10, 8), (10, 5), 2, 5, (2, 1), (f"{archive}/s01/A.txt", f"{archive}/s02/B.txt"),
                 "  ")
           + row((8, 10), (5, 5), 1, 5, (1, 1), (f"{archive}/s02", f"{archive}/s03"))
           + row((8, 10), (5, 5), 1, 5, (1, 1), (f"{archive}/s02/B.txt", f"{archive}/s03/A.txt"),
                 "  "),
           stderr=f"tokalike-batch: {archive}/s03/A.txt: the same file as {archive}/s01/A.txt, "
           "compared as a pair of their submissions\n"
           + summary(3, 3, 3, 3, (1, f"{archive}/s01", f"{archive}/s03")))
      for kind, archive, data in [
          ("hard link", "class.tar", tar_bytes({"s01/A.txt": A, "s02/B.txt": B,
                                                "s03/A.txt": HardLink("s01/A.txt")}, "w")),
          ("symbolic link", "class.zip", zip_bytes({"s01/A.txt": A, "s02/B.txt": B,
                                                    "s03/A.txt": Link("../s01/A.txt")})),
          ("symbolic link", "d", None)]],
    Case(name="out of memory (an archive inside held in memory, under ulimit -v): named, status "
         "1, and the members removed",
         args=["text", "-j", "1", "class.tar.gz"],
         files={"class.tar.gz": tar_bytes({"s01/a.txt": "p q r s t\n", "s02/b.txt": "p q r s t\n",
                                           "s03/big.tar": Tar({"zeros.txt": bytes(40 << 20)}, "w")}),
                "tmp/keep": ""},
         env={"TMPDIR": "tmp"}, address_space=120 << 20,
         after=["ls tmp; echo checked"], stdout="keep\nchecked\n",
         stderr="tokalike-batch: out of memory: nothing is reported; give the batch more memory, "
         "or run fewer runs at a time (-j)\n", status=1),
    Case(name="--max-class-size limits what all archives of the class write out together",
         args=["text", "-r", "4", "--max-class-size", "40", "s1.zip", "s2.zip", "s3.zip"],
         files={f"s{k}.zip": zip_bytes({"A.txt": A}) for k in (1, 2, 3)},
         stdout=HEADER + row((10, 10), (10, 10), 1, 10, (2, 2), ("s1.zip/A.txt", "s2.zip/A.txt")),
         stderr="tokalike-batch: s3.zip/A.txt: the class's archives write out more than 40 bytes "
         "in all (--max-class-size); it and the rest of the archives are skipped\n"
         + summary(2, None, 1, 1, (1, "s1.zip/A.txt", "s2.zip/A.txt")), status=1),
    Case(name="sixteen archives nested too deep: ten named, the rest counted",
         args=["text", "-r", "4", "class.zip"],
         files={"class.zip": zip_bytes({**CLASS, "s03/deep.zip": Zip(fan(5))})},
         **{"stdout": listed("class.zip/s01/A.txt", "class.zip/s02/B.txt", files=3)["stdout"],
            "stderr": "".join(f"tokalike-batch: {n}: an archive nested more than 4 deep "
                              "(--max-nesting); skipped\n"
                              for n in fan_names(4, "class.zip/s03/deep.zip")[:10])
            + "tokalike-batch: and 6 more of the same: an archive nested more than 4 deep "
            "(--max-nesting); skipped\n"
            + listed("class.zip/s01/A.txt", "class.zip/s02/B.txt", files=3)["stderr"]},
         status=1),
    Case(name="a message about member 12 names member 12, not member 1 and a stray 2",
         args=["text", "--merge", "jobs", "--top", "1"],
         files={"class.zip": zip_bytes({f"s{k:02d}/a.txt": "p q r s t\n" for k in range(1, 13)})},
         setup=["{prog} text -r 4 --max-shared 0 --print-jobs jobs class.zip",
                "rm jobs/members/12", "sh jobs/jobs"],
         stdout=HEADER + row((5, 5), (5, 5), 1, 5, (1, 1), ("class.zip/s01/a.txt",
                                                            "class.zip/s02/a.txt")),
         stderr="tokalike-batch: class.zip/s12/a.txt: its run could not open it\n"
         + summary(12, None, 66, 1, (1, "class.zip/s01/a.txt", "class.zip/s02/a.txt")), status=1),
    Case(name="a member name held twice (tar -r): the last one is read, and the duplicate named",
         args=["text", "-r", "4", "class.tar"],
         files={"class.tar": tar_bytes([("s01/A.txt", A), ("s02/B.txt", C), ("s03/C.txt", C),
                                        ("s02/B.txt", B)], "w")},
         stdout=HEADER + row((10, 8), (10, 5), 2, 5, (2, 1), ("class.tar/s01/A.txt",
                                                              "class.tar/s02/B.txt")),
         stderr="tokalike-batch: class.tar/s02/B.txt: held twice in the archive; the last one is "
         "read, as extraction takes it\n"
         + summary(3, None, 3, 1, (15 / 18, "class.tar/s01/A.txt", "class.tar/s02/B.txt"))),
    hostile("a link out of a zip is named and not followed", {"s02/out.txt": Link("/etc/passwd")},
            ["class.zip/s02/out.txt: a link to /etc/passwd, outside the archive; not followed"]),
    hostile("a member over --max-member-size is named and skipped",
            {"s04/big.txt": "a " * 1000}, ["class.zip/s04/big.txt: more than 1 KiB uncompressed "
                                            "(--max-member-size); skipped"], args=["--max-member-size", "1K"]),
    Case(name="a member of exactly --max-member-size bytes is read",
         args=["text", "-r", "4", "--max-member-size", "1K", "class.zip"],
         files={"class.zip": zip_bytes({"s01/A.txt": KIB, "s02/B.txt": KIB})},
         stdout=HEADER + row((256, 256), (256, 256), 1, 256, (16, 16),
                             ("class.zip/s01/A.txt", "class.zip/s02/B.txt")),
         stderr=summary(2, None, 1, 1, (1, "class.zip/s01/A.txt", "class.zip/s02/B.txt"))),
    hostile("a zip bomb over the default member limit is stopped",
            {"s04/bomb.txt": b"\x20" * ((256 << 20) + 1)},
            ["class.zip/s04/bomb.txt: more than 256 MiB uncompressed (--max-member-size); "
             "skipped"]),
    Case(name="--max-archive-size stops the archive where its unpacked bytes pass it",
         args=["text", "-r", "4", "--max-archive-size", "100", "class.tgz"],
         files={"class.tgz": tar_bytes({"s01/A.txt": A, "s02/B.txt": B,
                                        "s02/video.bin": b"\0" * 200, "s03/C.txt": C})},
         stdout=listed("class.tgz/s01/A.txt", "class.tgz/s02/B.txt", 2, 1)["stdout"],
         stderr="tokalike-batch: class.tgz: more than 100 bytes uncompressed in all "
         "(--max-archive-size); the rest of it is skipped\n"
         + listed("class.tgz/s01/A.txt", "class.tgz/s02/B.txt", 2, 1)["stderr"], status=1),
    Case(name="archives nested more than 4 deep are named and skipped",
         args=["text", "-r", "4", "class.zip", "other.txt"],
         files={"class.zip": zip_bytes(nested(5)), "other.txt": C},
         stdout=HEADER,
         stderr=f"tokalike-batch: class.zip/{DEEP5}: an archive nested more than 4 deep "
         "(--max-nesting); skipped\n" + summary(1, None, 0, 0), status=1),
    Case(name="--max-nesting 5 reads them",
         args=["text", "-r", "4", "--max-nesting", "5", "class.zip"],
         files={"class.zip": zip_bytes(nested(5))},
         **listed(f"class.zip/{DEEP5}/s01/A.txt", f"class.zip/{DEEP5}/s02/B.txt")),
    hostile("a damaged member is named and skipped, the rest compared", {},
            [f"class.zip/s03/C.txt: damaged member (ZIP bad CRC: 0x{BAD_CRC:x} should be "
             f"0x{GOOD_CRC:x}); skipped"], files=2, archive=damaged(STORED, "k l m")),
    hostile("an encrypted member is named and skipped, the rest compared", {},
            ["class.zip/s03/C.txt: encrypted; skipped"], files=2,
            archive=encrypted(STORED, "s03/C.txt")),
    Case(name="a file named .zip that is no archive is named",
         args=["text", "-r", "4", "class", "notes.zip"],
         files={**{f"class/{n}": t for n, t in CLASS.items()}, "notes.zip": "hello\n"},
         stdout=listed("class/s01/A.txt", "class/s02/B.txt")["stdout"],
         stderr="tokalike-batch: notes.zip: cannot be read as an archive (Unrecognized archive "
         "format)\n" + listed("class/s01/A.txt", "class/s02/B.txt")["stderr"], status=1),
    Case(name="a zip cut inside its list of members is named; the members before the cut read",
         args=["text", "-r", "4", "class.zip"],
         files={"class.zip": (lambda z: z[:z.find(b"PK\x01\x02") + 60])(zip_bytes(CLASS))},
         stdout=listed("class.zip/s01/A.txt", "class.zip/s02/B.txt")["stdout"],
         stderr="tokalike-batch: class.zip: cut short: its list of members (the central "
         "directory) is missing; the members found before the cut are read\n"
         + listed("class.zip/s01/A.txt", "class.zip/s02/B.txt")["stderr"], status=1),
    Case(name="a cut tarball is named",
         args=["text", "-r", "4", "class.tgz"],
         files={"class.tgz": tar_bytes(CLASS)[:60]}, stdout=HEADER,
         stderr="tokalike-batch: class.tgz: cannot be read as an archive (truncated gzip input)\n"
         + summary(0, None, 0, 0), status=1),
]
