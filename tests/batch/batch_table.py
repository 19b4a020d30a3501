"""Expected text of tokalike-batch, for the case tables (cases_*.py): a
row of its table and its summary line, from figures worked out by hand."""

HEADER = ("similarity coverage  tokens A  tokens B covered A covered B  runs longest"
          "  lines A  lines B  files\n")


def row(tokens, covered, runs, longest, lines, names, indent=""):
    """One row: tokens, covered and lines are (A, B); the scores follow
    from them, and the mark from how far coverage is above similarity."""
    similarity = (covered[0] + covered[1]) / (tokens[0] + tokens[1])
    coverage = max(covered[0] / tokens[0], covered[1] / tokens[1])
    mark = "*" if coverage >= similarity + 0.25 else " "
    return (f"{indent}{similarity:10.3f} {coverage:8.3f}{mark}{tokens[0]:9d} {tokens[1]:9d} "
            f"{covered[0]:9d} {covered[1]:9d} {runs:5d} {longest:7d} {lines[0]:8d} "
            f"{lines[1]:8d}  {names[0]}  {names[1]}\n")


def summary(files, submissions, compared, listed, highest=None, above=None, extra=""):
    """The last line on standard error; submissions is None without
    --submissions, where each file is its own and pairs are pairs of
    files; highest is (score, a, b); above is (count, "similarity 0.5")."""
    line = f"tokalike-batch: {files} file{'s' if files != 1 else ''}{extra}, "
    if submissions is not None:
        line += f"{submissions} submission{'s' if submissions != 1 else ''}, "
    unit = "pair" if submissions is None else "pair of submissions"
    plural = "pairs" if submissions is None else "pairs of submissions"
    line += f"{compared} {unit if compared == 1 else plural} compared, {listed} listed"
    if above is not None:
        line += f", {above[0]} above {above[1]}"
    if highest is None:
        return line + "; no pair has a passage in common\n"
    return line + f"; highest {highest[0]:.3f}: {highest[1]} and {highest[2]}\n"
