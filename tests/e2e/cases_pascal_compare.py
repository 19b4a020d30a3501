"""Whole comparisons with tokalike-pascal: a routine copied with new
names, new comments, other literals and its keywords in capitals is
found, in each layout, under -F and -f, and with the pairing options;
and of two partners whose matches trim back to the same size the
earlier one is reported.

Token counts are worked out per line in the comments beside the
fixtures ("@" stands for identifiers and numbers).
"""

from tokalike_case import Case

PROGRAMS = ["tokalike-pascal"]

# 106 tokens (116 with -f: ten semicolons).
LEDGER = """\
program Ledger;
{ Sums the entries of a ledger and reports the balance. }
var
  entries: array [1..10] of integer;
  count, i: integer;

function Balance(limit: integer): integer;
var total, k: integer;
begin
  total := 0;
  for k := 1 to limit do
    if entries[k] > 0 then
      total := total + entries[k]
    else
      total := total - 1;
  Balance := total
end;

begin
  count := 10;
  for i := 1 to count do entries[i] := i * 3;
  writeln('balance: ', Balance(count))
end.
"""
# Lines 5 to 17 from "i": @ : @ | p @ ( @ : @ ) : @ | v @ , @ : @ | { |
# @ : = @ | f @ : = @ t @ D | i @ [ @ ] > @ | @ : = @ + @ [ @ ] | e |
# @ : = @ - @ | @ : = @ | } -- 59 tokens; the "begin" of line 19 matches
# too but may not end a run.

# 102 tokens (112 with -f).  Its routine (lines 9 to 20) and the line
# before it read like lines 5 to 17 of the ledger.
ACCOUNTS = """\
PROGRAM Accounts;
(* Keeps the running sum of a list of items. *)
CONST
  Size = 25;
VAR
  items: ARRAY [1..Size] OF Integer;
  n: Integer;

FUNCTION Total(upto: Integer): Integer;
(* add the positive items, charge one for each other *)
VAR s, m: Integer;
BEGIN
  s := 0;
  FOR m := 1 TO upto DO
    IF items[m] > 0 THEN
      s := s + items[m]
    ELSE
      s := s - 1;
  Total := s
END;

BEGIN
  FOR n := 1 TO Size DO
    items[n] := Size - n;
  WriteLn(Total(Size))
END.
"""

# The routine alone, lower case, other names: 56 tokens.
SUM = """\
function Sum(top: integer): integer;
var acc, j: integer;
begin
  acc := 0;
  for j := 1 to top do
    if list[j] > 0 then
      acc := acc + list[j]
    else
      acc := acc - 1;
  Sum := acc
end;
"""

FILES = {"ledger.pas": LEDGER, "accounts.pas": ACCOUNTS, "sum.pas": SUM}
COUNTS = {"ledger.pas": 106, "accounts.pas": 102, "sum.pas": 56}
COUNTS_F = {"ledger.pas": 116, "accounts.pas": 112, "sum.pas": 56}


def pass1(args, counts=COUNTS):
    out = []
    for name in args:
        out.append("File /: separator\n" if name == "/"
                   else f"File {name}: {counts[name]} tokens\n")
    total = sum(counts[name] for name in args if name != "/")
    return "".join(out) + f"Total: {total} tokens\n\n"


def lines(name, first, last):
    return FILES[name].split("\n")[first - 1:last]


def chunk(name, first, last):
    return f"{name}: line {first}-{last}"


def column(line, width=38):
    """A source line as a column shows it; the fixtures indent by fewer
    than eight blanks and hold no tab, so the indent vanishes."""
    assert "\t" not in line and len(line) - len(line.lstrip(" ")) < 8
    return line.lstrip(" ")[:width]


def side_by_side(left, right, size):
    """One run at the default width (columns of 38 characters)."""
    heading = chunk(*left).ljust(39) + "|" + chunk(*right)
    out = heading.ljust(76 - len(str(size))) + f"[{size}]\n"
    a, b = lines(*left), lines(*right)
    for k in range(max(len(a), len(b))):
        text_a = column(a[k]) if k < len(a) else ""
        text_b = column(b[k]) if k < len(b) else ""
        out += text_a.ljust(38) + " |" + text_b + "\n"
    return out + "\n"


def diff(left, right):
    out = chunk(*left) + "\n" + chunk(*right) + "\n"
    out += "".join("<" + line + "\n" for line in lines(*left))
    out += "---\n"
    out += "".join(">" + line + "\n" for line in lines(*right))
    return out + "\n"


def headings_n(*runs):
    out = ""
    for left, right, size in runs:
        heading = chunk(*left).ljust(39) + "|" + chunk(*right)
        out += heading.ljust(76 - len(str(size))) + f"[{size}]\n\n"
    return out


def headings_dn(*runs):
    return "".join(chunk(*left) + "\n" + chunk(*right) + "\n\n"
                   for left, right in runs)


def compare(name, options, args, report, counts=COUNTS):
    return Case(name, args=options + args,
                files={a: FILES[a] for a in args if a != "/"},
                stdout=pass1(args, counts) + report)


TWO = ["ledger.pas", "accounts.pas"]
THREE = ["ledger.pas", "accounts.pas", "sum.pas"]
LEDGER_RUN = ("ledger.pas", 5, 17)
ACCOUNTS_RUN = ("accounts.pas", 7, 20)

# Under -F the names before "(" are hashed: Balance( is not Total(, so the
# run begins at the parenthesis after them: 59 - 5 tokens.
LEDGER_F = ("ledger.pas", 7, 17)
ACCOUNTS_F = ("accounts.pas", 9, 20)

# The swap of two variables, three times under other names.  The scanned
# file's block matches both partners for 14 tokens ({ @:=@ @:=@ @:=@ });
# the later partner matches one token more, an identifier, which may not
# end a run, so both trim back to 14 and the earlier partner is kept.
SWAP_FILES = {
    "swap.pas": "begin\n  t := a; a := b; b := t\nend;\ncount := limit\n",
    "early.pas": "{ first copy }\nbegin\n  u := p; p := q; q := u\nend;\n"
                 "if ready then\n",
    "late.pas": "begin\n  w := m; m := n; n := w\nend;\ntotal\n",
}
SWAP_PASS1 = ("File swap.pas: 18 tokens\nFile /: separator\n"
              "File early.pas: 16 tokens\nFile late.pas: 15 tokens\n"
              "Total: 49 tokens\n\n")
SWAP_REPORT = ("swap.pas: line 1-3\nearly.pas: line 2-4\n"
               "<begin\n<  t := a; a := b; b := t\n<end;\n---\n"
               ">begin\n>  u := p; p := q; q := u\n>end;\n\n")

CASES = [
    compare("a renamed, re-commented copy in capitals, side by side", [],
            TWO, side_by_side(LEDGER_RUN, ACCOUNTS_RUN, 59)),
    compare("the same copy in the diff layout", ["-d"], TWO,
            diff(LEDGER_RUN, ACCOUNTS_RUN)),
    compare("-F keeps the routine names apart", ["-F", "-n"], TWO,
            headings_n((LEDGER_F, ACCOUNTS_F, 54))),
    compare("-f counts semicolons and ends the run on the balancing end",
            ["-f", "-n"], TWO, headings_n((LEDGER_RUN, ACCOUNTS_RUN, 64)),
            counts=COUNTS_F),

    # Pairing: the routine stands in all three files.  A routine of the
    # scanned file that already lies in a run is not matched again.
    compare("every file against itself and the later ones", ["-n"], THREE,
            headings_n((LEDGER_RUN, ACCOUNTS_RUN, 59),
                       (("accounts.pas", 9, 20), ("sum.pas", 1, 11), 56))),
    compare("-e: each partner file on its own", ["-e", "-d", "-n"], THREE,
            headings_dn((LEDGER_RUN, ACCOUNTS_RUN),
                        (("ledger.pas", 7, 17), ("sum.pas", 1, 11)),
                        (("accounts.pas", 9, 20), ("sum.pas", 1, 11)))),
    compare("-S: old files are not compared with each other",
            ["-S", "-d", "-n"], ["ledger.pas", "/", "accounts.pas", "sum.pas"],
            headings_dn((LEDGER_RUN, ACCOUNTS_RUN))),

    Case("equal trimmed sizes: the earlier partner is reported",
         args=["-r", "10", "-d", "swap.pas", "/", "early.pas", "late.pas"],
         files=SWAP_FILES, stdout=SWAP_PASS1 + SWAP_REPORT),
    Case("equal trimmed sizes without hashing: the earlier partner too",
         args=["-x", "-r", "10", "-d", "swap.pas", "/", "early.pas",
               "late.pas"],
         files=SWAP_FILES,
         stdout=SWAP_PASS1 + ">>> Not enough memory for the hash tables, "
         "this is going to take time!\n\n" + SWAP_REPORT),
]
