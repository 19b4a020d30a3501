# Weekly reorder report for the school tuck shop.
import sys


class Report:
    title = "Reorder list"

    def __init__(self, lines):
        self.lines = lines

    def show(self, out=sys.stdout):
        out.write(self.title + "\n")
        for text in self.lines:
            out.write("  " + text + "\n")

    # what to buy: kept from last term's helper, tidied a little
    @staticmethod
    def shortfall(counts, spare=1):
        result = []
        for name, (have, want) in counts.items():
            if have + spare < want:
                qty = want - have
                if have == 0:
                    qty += spare
                result.append((qty, name))
        result.sort(reverse=True)
        return [(name, qty) for qty, name in result]


if __name__ == "__main__":
    counts = {"crisps": (2, 30), "juice": (25, 24), "apples": (0, 15)}
    Report(["%s: %d" % pair for pair in Report.shortfall(counts)]).show()
