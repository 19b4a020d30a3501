"""Stock of a corner shop's shelves: which items run low this week."""

SHELVES = {
    "tea": (14, 20),
    "rice": (3, 12),
    "candles": (0, 6),
    "soap": (9, 10),
}


def items_to_order(shelves, margin=2):
    """Return the items whose stock is below their target, with the
    number of packs to order, the largest orders first."""
    orders = []
    for item, (stock, target) in shelves.items():
        if stock + margin < target:
            packs = target - stock
            if stock == 0:
                packs += margin  # an empty shelf gets a little extra
            orders.append((packs, item))
    orders.sort(reverse=True)
    return [(item, packs) for packs, item in orders]


def main():
    for item, packs in items_to_order(SHELVES):
        print(f"{item:<10} {packs:>3} packs")


if __name__ == "__main__":
    main()
