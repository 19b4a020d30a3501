<?php
// The shelf list of a class library: which books are out, and what the
// overdue ones cost.
declare(strict_types=1);

namespace Library;

final class BookShelf
{
    /** @var array<string, int> days each book has been out */
    private array $out = [];

    public function lend(string $title): void
    {
        $this->out[$title] = 0;
    }

    public function passDays(int $days): void
    {
        foreach ($this->out as $title => $held) {
            $this->out[$title] = $held + $days;
        }
    }

    // Fines: ten cents a day past the fortnight, at most two euros a book.
    public function fines(): float
    {
        $total = 0.0;
        foreach ($this->out as $title => $held) {
            $late = $held - 14;
            if ($late <= 0) {
                continue;
            }
            $fine = $late * 0.10;
            if ($fine > 2.0) {
                $fine = 2.0;
            }
            $total += $fine;
        }
        return $total;
    }
}

$shelf = new BookShelf();
$shelf->lend('Rivers of the North');
$shelf->passDays(30);
printf("Fines due: %.2f\n", $shelf->fines());
