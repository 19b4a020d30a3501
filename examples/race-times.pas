PROGRAM RaceTimes;
(* Ranks the finishing times of a race, fastest first.
   The times come in as whole seconds, one per line. *)

CONST
  Runners = 120;
  Width = 8;

TYPE
  Times = ARRAY [1..Runners] OF Integer;

VAR
  finish: Times;
  total, place: Integer;
  best: Integer;

(* Grows a ranked stretch at the front, one time after another. *)
PROCEDURE Rank(VAR t: Times; size: Integer);
VAR
  a, b, cur: Integer;
BEGIN
  FOR a := 2 TO size DO BEGIN
    cur := t[a];
    b := a - 1;
    WHILE (b > 0) AND (t[b] > cur) DO BEGIN
      t[b + 1] := t[b];   (* a slower time moves up one place *)
      b := b - 1
    END;
    t[b + 1] := cur
  END
END;

BEGIN
  WriteLn('Times in seconds:');
  total := 0;
  REPEAT
    total := total + 1;
    ReadLn(finish[total])
  UNTIL Eof OR (total = Runners);
  Rank(finish, total);
  best := finish[1];
  FOR place := 1 TO total DO
    WriteLn(place:4, finish[place]:Width, finish[place] - best:Width)
END.
