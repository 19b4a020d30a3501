// shelf-audit: reads shelf counts ("aisle item count" per line) and
// lists the items that fell below their reorder level.
package main

import (
	"bufio"
	"fmt"
	"os"
	"strconv"
	"strings"
)

type count struct {
	aisle, item string
	units       int
}

// lowStock returns the counts below the reorder level, and how many
// units the shelves hold in all.
func lowStock(counts []count, level int) ([]count, int) {
	var low []count
	total := 0
	for _, c := range counts {
		total += c.units
		if c.units < level {
			low = append(low, c)
		}
	}
	return low, total
}

func main() {
	var counts []count
	scanner := bufio.NewScanner(os.Stdin)
	for scanner.Scan() {
		fields := strings.Fields(scanner.Text())
		if len(fields) != 3 {
			continue
		}
		n, err := strconv.Atoi(fields[2])
		if err != nil {
			fmt.Fprintln(os.Stderr, "not a count:", fields[2])
			continue
		}
		counts = append(counts, count{fields[0], fields[1], n})
	}
	low, total := lowStock(counts, 5)
	for _, c := range low {
		fmt.Printf("aisle %s: %s (%d left)\n", c.aisle, c.item, c.units)
	}
	fmt.Println("units on the shelves:", total)
}
