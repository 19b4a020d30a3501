#!/usr/bin/env python3
"""Each table mistake stops the build of a front end, with a message that
names it: the mistakes are made one at a time in a copy of the Lisp front
end (lang/lisp, with base/ and lang/ beside it), whose files are then
compiled with the build's compiler and warnings.  The copy as it is must
compile, or a failure of the others would prove nothing.

Usage: table_mistakes.py --cxx COMPILER --source-dir DIR
"""

import argparse
import glob
import os
import shutil
import subprocess
import sys
import tempfile

WORDS = "lang/lisp/lisp_words.h"
SCANNER = "lang/lisp/lisp_scanner.cpp"
SETS = "lang/lisp/lisp_token_sets.cpp"

# mistake, file, text replaced, its replacement, what the compiler's
# message must hold.
MISTAKES = [
    ("keyword rows out of order", WORDS,
     '{"append", APPEND}, {"append1", APPEND1},', '{"append1", APPEND1}, {"append", APPEND},',
     "keyword_table_refused_words_must_ascend_in_byte_order"),
    ("a word token equal to the line end", WORDS,
     "constexpr Token DEFUN = 'u';", "constexpr Token DEFUN = 255;",
     "keyword_table_refused_the_line_end_255_is_no_word_token"),
    ("a word token equal to a punctuation token", WORDS,
     "constexpr Token CAR = 'h';", "constexpr Token CAR = '(';",
     "token_sources_refused_a_word_carries_a_token_the_rules_emit"),
    ("two words sharing a token, no alias row", WORDS,
     '{"cdr", CDR},', '{"cdr", CAR},',
     "keyword_table_refused_two_words_share_a_token_without_an_alias_row"),
    ("an alias row naming a word of another token", WORDS,
     '{"atom", CDR, "cdr"},', '{"atom", CDR, "car"},',
     "keyword_table_refused_an_alias_row_must_name_a_plain_row_of_its_token"),
    ("a rule token equal to the line end", WORDS,
     "constexpr Token STRING = '\"';", "constexpr Token STRING = 255;",
     "token_sources_refused_a_rule_token_is_0_or_the_line_end_255"),
    ("punctuation missing from the rule tokens", WORDS,
     "'(', ')', '.', '[', ']', '|'};", "'(', ')', '[', ']', '|'};",
     "every punctuation token of Lisp is in lisp_rule_tokens"),
    # Brackets are pairs: a closer cannot be reordered apart from its
    # opener; these are the mistakes a list of pairs still allows.
    ("a bracket pair of one token", SETS,
     "{{'(', ')'}, {'[', ']'}}", "{{'(', '('}, {'[', ']'}}",
     "bracket_pairs_refused_a_pair_opens_and_closes_with_one_token"),
    ("a closer in two pairs", SETS,
     "{{'(', ')'}, {'[', ']'}}", "{{'(', ')'}, {'[', ')'}}",
     "bracket_pairs_refused_a_token_stands_in_two_places"),
    ("a scanner rule without its case", SCANNER,
     "        case RULE_BAR_ATOM:\n", "",
     "enumeration value 'RULE_BAR_ATOM' not"),
]

failures = []


def compile_front_end(cxx, tree):
    """The compiler's messages over the copy's front-end files, or None
    when every file compiles."""
    messages = []
    for source in sorted(glob.glob(os.path.join(tree, "lang", "lisp", "*.cpp"))):
        done = subprocess.run(
            [cxx, "-std=c++20", "-Wall", "-Wextra", "-Werror", "-Wswitch-enum",
             "-fsyntax-only", "-fno-diagnostics-color", "-I", tree, source],
            capture_output=True, text=True)
        if done.returncode != 0:
            messages.append(done.stderr)
    return "".join(messages) if messages else None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cxx", required=True)
    parser.add_argument("--source-dir", required=True)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as scratch:
        tree = os.path.join(scratch, "tree")
        for part in ("base", "lang"):
            shutil.copytree(os.path.join(args.source_dir, part), os.path.join(tree, part))
        sound = compile_front_end(args.cxx, tree)
        if sound is not None:
            print("the copy of the Lisp front end does not compile as it is:\n" + sound)
            return 1
        for mistake, name, old, new, expected in MISTAKES:
            path = os.path.join(tree, name)
            with open(path) as f:
                text = f.read()
            if text.count(old) != 1:
                failures.append(f"{mistake}: {name} does not hold {old!r} once")
                continue
            with open(path, "w") as f:
                f.write(text.replace(old, new))
            messages = compile_front_end(args.cxx, tree)
            with open(path, "w") as f:
                f.write(text)
            # GCC quotes with ‘’ where the message holds a name.
            plain = None if messages is None else messages.replace("‘", "'").replace("’", "'")
            if plain is None:
                failures.append(f"{mistake}: the front end still compiles")
            elif expected not in plain:
                failures.append(f"{mistake}: stopped, but not by {expected!r}:\n{plain[:1500]}")
            else:
                print(f"stopped: {mistake} ({expected})")
    for failure in failures:
        print("FAIL " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
