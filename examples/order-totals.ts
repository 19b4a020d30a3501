/*
 * Orders of a bakery, priced per kind of loaf.  Each order line
 * reads "rye 4 x 2.10".
 */
import { readFileSync } from "node:fs";

interface Summary {
  sum: number;
  rejected: string[];
}

const ORDER = /^(\w[\w ]*?)\s+(\d+)\s*x\s*(\d+(?:\.\d+)?)$/;

export function orderSum(rows: string[], atLeast = 1): Summary
{
    let sum = 0;
    const rejected = [];
    for (const row of rows)
    {
        const m = ORDER.exec(row.trim());
        if (!m)
        {
            rejected.push(row);   // not an order line
            continue;
        }
        const loaves = Number(m[2]);
        if (loaves < atLeast) continue;
        sum += loaves * Number(m[3]);
    }
    return { sum: Math.round(sum * 100) / 100, rejected };
}

const lines: string[] = readFileSync(process.argv[2], "utf8").split("\n");
const { sum, rejected } = orderSum(lines, 2);
console.log(`total ${sum}, ${rejected.length} rejected`);
