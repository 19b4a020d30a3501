(* Scores: results of a club competition, ranked from the
   lowest number of strokes to the highest. *)
IMPLEMENTATION MODULE Scores;

FROM InOut IMPORT WriteString, WriteInt, WriteLn;
FROM Strings IMPORT Assign;

CONST
  Players = 64;

TYPE
  Entry = RECORD
    strokes: CARDINAL;
    name: ARRAY [0..19] OF CHAR
  END;

VAR
  board: ARRAY [0..Players - 1] OF Entry;
  entries: CARDINAL;

PROCEDURE Record(who: ARRAY OF CHAR; result: CARDINAL);
BEGIN
  IF entries < Players THEN
    Assign(who, board[entries].name);
    board[entries].strokes := result;
    entries := entries + 1
  END
END Record;

PROCEDURE Rank(count: CARDINAL);
  (* move every entry down past the worse ones in front of it *)
  VAR pos, back: CARDINAL;
      current: Entry;
BEGIN
  FOR pos := 1 TO count - 1 DO
    current := board[pos];
    back := pos;
    WHILE (back > 0) AND (board[back - 1].strokes > current.strokes) DO
      board[back] := board[back - 1];   (* shift the worse score up *)
      DEC(back)
    END;
    board[back] := current
  END
END Rank;

PROCEDURE Show;
  VAR place: CARDINAL;
BEGIN
  Rank(entries);
  place := 0;
  WHILE place < entries DO
    WriteString(board[place].name);
    WriteInt(board[place].strokes, 4);
    WriteLn;
    INC(place)
  END
END Show;

BEGIN
  entries := 0
END Scores.
