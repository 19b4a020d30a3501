package warehouse

import kotlin.math.abs
import kotlin.math.roundToInt

class Bin(val code: String, val have: Int, val want: Int)

object BinCheck {
    private val bins = ArrayList<Bin>()

    fun add(code: String, have: Int, want: Int) {
        bins += Bin(code, have, want)
    }

    // Bins to look at again: those whose stock differs from the
    // ledger by more than the allowed fraction.
    fun suspicious(allowed: Double): List<String>
    {
        val out = mutableListOf<String>()
        for (b in bins)
        {
            val diff = abs(b.have - b.want)
            if (b.want == 0)
            {
                if (diff > 0) out.add(b.code)
                continue
            }
            val ratio = diff.toDouble() / b.want
            if (ratio > allowed) { out.add("${b.code} (${diff} missing)") }
        }
        return out
    }

    fun fillRate(): Int {
        val wanted = bins.sumOf { it.want }.coerceAtLeast(1)
        return (100.0 * bins.sumOf { it.have } / wanted).roundToInt()
    }
}

fun main() {
    BinCheck.add("north-7", 18, 20)
    BinCheck.add("south-2", 0, 5)
    println(BinCheck.suspicious(0.05).joinToString())
    println("Fill rate: ${BinCheck.fillRate()} %")
}
