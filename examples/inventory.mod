(* Inventory: a table of stock items kept in order of their
   article numbers, so that the shop can print a sorted list. *)
IMPLEMENTATION MODULE Inventory;

FROM InOut IMPORT WriteString, WriteCard, WriteLn;

CONST
  MaxItems = 200;

TYPE
  Item = RECORD
    article: CARDINAL;
    onHand: CARDINAL
  END;

VAR
  stock: ARRAY [0..MaxItems - 1] OF Item;
  used: CARDINAL;

PROCEDURE AddItem(article, count: CARDINAL);
BEGIN
  IF used < MaxItems THEN
    stock[used].article := article;
    stock[used].onHand := count;
    INC(used)
  END
END AddItem;

(* Straight insertion: each item is taken out and the larger
   ones before it move up one place until its slot is free. *)
PROCEDURE SortStock(n: CARDINAL);
  VAR i, j: CARDINAL;
      hold: Item;
BEGIN
  FOR i := 1 TO n - 1 DO
    hold := stock[i];
    j := i;
    WHILE (j > 0) AND (stock[j - 1].article > hold.article) DO
      stock[j] := stock[j - 1];
      DEC(j)
    END;
    stock[j] := hold
  END
END SortStock;

PROCEDURE PrintStock;
  VAR k: CARDINAL;
BEGIN
  SortStock(used);
  FOR k := 0 TO used - 1 DO
    WriteCard(stock[k].article, 8);
    WriteString("  on hand: ");
    WriteCard(stock[k].onHand, 5);
    WriteLn
  END
END PrintStock;

BEGIN
  used := 0
END Inventory.
