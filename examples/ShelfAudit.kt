// Counts what a shop's shelves hold against what its books say they
// should, and lists the shelves that need a recount.
package shop.audit

import kotlin.math.abs

data class Shelf(val label: String, val counted: Int, val expected: Int)

class ShelfAudit(private val shelves: List<Shelf>) {

    /** The shelves whose count is off by more than the given share. */
    fun needingRecount(tolerance: Double): List<String> {
        val flagged = mutableListOf<String>()
        for (shelf in shelves) {
            val gap = abs(shelf.counted - shelf.expected)
            if (shelf.expected == 0) {
                if (gap > 0) flagged.add(shelf.label)
                continue
            }
            val share = gap.toDouble() / shelf.expected
            if (share > tolerance) {
                flagged.add("${shelf.label} (${gap} off)")
            }
        }
        return flagged
    }

    fun total(): Int = shelves.sumOf { it.counted }
}

fun main() {
    val audit = ShelfAudit(listOf(Shelf("A1", 40, 42), Shelf("B2", 3, 12), Shelf("C3", 0, 0)))
    println("Recount: ${audit.needingRecount(0.1)}")
    println("Items on the shelves: ${audit.total()}")
}
