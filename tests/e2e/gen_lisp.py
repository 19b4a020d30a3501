"""Lisp for the property check: brackets, a few named forms, plain and
bar atoms, numbers with a dot, strings and a comment, so that the random
files share many stretches and the run ends are trimmed now and then."""

VOCABULARY = ["(", "(", ")", ")", "[", "]", "x", "y", "car", "(cdr x)",
              "'a", "\"s t\"", "|a b|", "1.5", "defun", "; note", "\"open"]
FIRST_LINE = ""
EXTENSION = "lisp"
