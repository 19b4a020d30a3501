program StockList;
{ Reads the stock counts of a small shop, one a line, and prints
  them from the smallest to the largest. }

const
  MaxItems = 50;

type
  CountList = array [1..MaxItems] of integer;

var
  counts: CountList;
  used, k: integer;

{ Puts the first n counts in ascending order: each count moves left
  past the larger ones before it. }
procedure SortCounts(var list: CountList; n: integer);
var
  i, j, held: integer;
begin
  for i := 2 to n do
  begin
    held := list[i];
    j := i - 1;
    while (j > 0) and (list[j] > held) do
    begin
      list[j + 1] := list[j];
      j := j - 1
    end;
    list[j + 1] := held
  end
end;

begin
  used := 0;
  while not eof and (used < MaxItems) do
  begin
    used := used + 1;
    readln(counts[used])
  end;
  SortCounts(counts, used);
  for k := 1 to used do
    writeln('item ', k, ': ', counts[k])
end.
