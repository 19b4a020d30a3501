"""Plain text for the property check: short words, so that the random
files share many stretches."""

VOCABULARY = ["a", "b", "c", "d", "e", "f", "so", "to", "up", "we"]
FIRST_LINE = ""
EXTENSION = "txt"
