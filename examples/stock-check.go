package main

import "fmt"

type Line struct {
	Shelf   string
	Product string
	Qty     int
}

/*
 * belowMinimum gives back every line under the minimum
 * together with the sum of all quantities.
 */
func belowMinimum(lines []Line, minimum int) ([]Line, int) {
	var short []Line
	sum := 0

	for _, l := range lines {
		sum += l.Qty
		if l.Qty < minimum { short = append(short, l) }
	}

	return short, sum
}

func main() {
	stock := []Line{
		{"A1", "rice", 12},
		{"A2", "flour", 3},
		{"B1", "salt", 1},
	}
	short, sum := belowMinimum(stock, 4)
	fmt.Println(len(short), "lines to reorder,", sum, "units in stock")
}
