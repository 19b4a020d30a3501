// Stock of a market stall: the value of what is left on each table,
// read from lines such as "apples 12 x 0.40".
'use strict';

const fs = require('fs');

const LINE = /^(\w[\w ]*?)\s+(\d+)\s*x\s*(\d+(?:\.\d+)?)$/;

function tableValue(lines, minimum = 1) {
  let total = 0;
  const skipped = [];
  for (const line of lines) {
    const match = LINE.exec(line.trim());
    if (!match) {
      skipped.push(line);
      continue;
    }
    const count = Number(match[2]);
    if (count < minimum) continue; // nothing worth counting
    total += count * Number(match[3]);
  }
  return { total: Math.round(total * 100) / 100, skipped };
}

function report(name, text) {
  const { total, skipped } = tableValue(text.split(/\r?\n/));
  console.log(`${name}: ${total.toFixed(2)} (${skipped.length} lines skipped)`);
}

for (const path of process.argv.slice(2)) {
  report(path, fs.readFileSync(path, 'utf8'));
}
