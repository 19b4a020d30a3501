from tokalike_case import Case

PROGRAMS = ["tokalike-text"]

CASES = [
    Case("two files and the total",
         args=["a.txt", "b.txt"],
         files={"a.txt": "one two\nthree\n", "b.txt": "four\n"},
         stdout="File a.txt: 3 tokens\nFile b.txt: 1 token\nTotal: 4 tokens\n\n"),
]
