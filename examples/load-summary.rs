use std::collections::HashMap;

pub struct Load { pub truck: &'static str, pub tonnes: f64 }

/* Every load over the threshold, with the largest load seen.
   (Kept apart from the printing below.) */
pub fn over_threshold<'a>(loads: &'a [Load], threshold: f64) -> (Vec<&'a Load>, f64)
{
    let mut over = Vec::new();
    let mut largest = 0.0;

    for l in loads.iter()
    {
        if l.tonnes > largest { largest = l.tonnes; }
        if l.tonnes >= threshold { over.push(l); }
    }
    (over, largest)
}

fn main() {
    let loads = [
        Load { truck: "north", tonnes: 12.5 },
        Load { truck: "south", tonnes: 3.0 },
    ];
    let (over, largest) = over_threshold(&loads, 10.0);
    let mut by_truck: HashMap<&str, f64> = HashMap::new();
    for l in &over {
        *by_truck.entry(l.truck).or_insert(0.0) += l.tonnes;
    }
    println!("{} trucks over, largest load {largest}", by_truck.len());
}
