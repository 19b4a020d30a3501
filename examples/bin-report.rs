//! bin-report: reads bin weighings ("bin kilograms" per line) from
//! standard input and reports the bins that are nearly full.

use std::io::{self, BufRead};

#[derive(Debug, Clone)]
struct Weighing {
    bin: String,
    kilograms: f64,
}

/// The weighings at or above the limit, and the heaviest of all.
fn nearly_full(weighings: &[Weighing], limit: f64) -> (Vec<&Weighing>, f64) {
    let mut full = Vec::new();
    let mut heaviest = 0.0;
    for w in weighings.iter() {
        if w.kilograms > heaviest {
            heaviest = w.kilograms;
        }
        if w.kilograms >= limit {
            full.push(w);
        }
    }
    (full, heaviest)
}

fn main() {
    let mut weighings = Vec::new();
    for line in io::stdin().lock().lines() {
        let line = line.expect("standard input");
        let mut fields = line.split_whitespace();
        if let (Some(bin), Some(kg)) = (fields.next(), fields.next()) {
            match kg.parse::<f64>() {
                Ok(kilograms) => weighings.push(Weighing { bin: bin.to_string(), kilograms }),
                Err(_) => eprintln!("not a weight: {kg}"),
            }
        }
    }
    let (full, heaviest) = nearly_full(&weighings, 40.0);
    for w in &full {
        println!("{}: {:.1} kg", w.bin, w.kilograms);
    }
    println!("heaviest bin: {heaviest:.1} kg");
}
