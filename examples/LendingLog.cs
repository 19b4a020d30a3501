using System;
using System.Linq;
using System.Collections.Generic;

namespace Records
{
    /// <summary>A log of lent items, read back as a short report.</summary>
    public class LendingLog
    {
        private readonly List<string> lines = new List<string>();
        private readonly Dictionary<string, DateTime> returnBy = new Dictionary<string, DateTime>();
        private const decimal DailyCharge = 0.40m;

        public void Record(string item, DateTime when) {
            lines.Add($"{when:d}: {item}");
            returnBy[item] = when.AddDays(14);
        }

        public decimal Charges(DateTime now) {
            decimal total = 0;
            foreach (var pair in returnBy) {
                int overdue = (now - pair.Value).Days;
                if (overdue <= 0) { continue; }
                if (overdue > 10) { overdue = 10; }   // capped
                total += overdue * DailyCharge;
            }
            return total;
        }

        public string Report() {
            return string.Join("\n", lines.OrderBy(l => l));
        }

        public static void Main() {
            var log = new LendingLog();
            foreach (var name in new[] { "Tide Tables", "Star Charts" })
                log.Record(name, DateTime.Today.AddDays(-20));
            Console.WriteLine(log.Report());
            Console.WriteLine($"Owed: {log.Charges(DateTime.Today)}");
        }
    }
}
