// The lending desk of a small school library: which books are out, who
// has them, and what each late book costs its borrower.
using System;
using System.Collections.Generic;

namespace Library
{
    public class LoanDesk
    {
        private readonly Dictionary<string, DateTime> dueDates = new();
        private const decimal FinePerDay = 0.25m;

        public void Lend(string title, DateTime today)
        {
            dueDates[title] = today.AddDays(21);
            Console.WriteLine($"{title} is due on {dueDates[title]:yyyy-MM-dd}");
        }

        // What the late books cost on a given day: a fine for each day
        // past the due date, at most ten days' worth a book.
        public decimal LateFines(DateTime today)
        {
            decimal owed = 0;
            foreach (var entry in dueDates)
            {
                int late = (today - entry.Value).Days;
                if (late <= 0)
                {
                    continue;
                }
                if (late > 10)
                {
                    late = 10;
                }
                owed += late * FinePerDay;
            }
            return owed;
        }

        public static void Main()
        {
            var desk = new LoanDesk();
            desk.Lend("Treasure Maps", new DateTime(2024, 3, 1));
            Console.WriteLine(@"Fines on ""April 2"": " + desk.LateFines(new DateTime(2024, 4, 2)));
        }
    }
}
