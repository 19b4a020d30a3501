"""Pieces of expected reports that many tables share: the pass-1 lines
and the side-by-side heading at the default page width."""


def plural(count):
    """A count with "token" or "tokens", as pass 1 prints it."""
    return f"{count} {'token' if count == 1 else 'tokens'}"


def pass1(*entries):
    """Pass-1 lines for (name, token count) pairs and "/" separators,
    with the total and the empty line after it."""
    lines, total = [], 0
    for entry in entries:
        if entry == "/":
            lines.append("File /: separator\n")
            continue
        name, count = entry
        total += count
        lines.append(f"File {name}: {plural(count)}\n")
    return "".join(lines) + f"Total: {plural(total)}\n\n"


def heading(left, right, size):
    """Side-by-side heading at the default width (columns of 38)."""
    line = left.ljust(39) + "|" + right
    return line.ljust(76 - len(str(size))) + f"[{size}]\n"
