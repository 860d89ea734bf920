#!/usr/bin/env python3
"""Writes the game's content tables under content/tables/.

The tables are the source the importer reads; this script only keeps their
many regular rows consistent (prices, stages, ladders). Edit the figures here
and run it again, then rebuild gamedata.xml with dragstrip-import."""
import os
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "tables")


def dec(x):
    return ("%.2f" % x).replace(".", ",")


def write(name, width, rows, headings):
    lines = []
    for h in headings:
        cells = [""] * width
        for c, v in h.items():
            cells[c] = str(v)
        lines.append("\t".join(cells))
    for r in rows:
        cells = [""] * width
        for c, v in r.items():
            cells[c] = str(v)
        lines.append("\t".join(cells))
    with open(os.path.join(OUT, name), "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


# ---- makers ------------------------------------------------------------
MAKERS = [(1, "Vega"), (2, "Strato"), (3, "Orca"), (4, "Halcyon"), (5, "Kestrel"), (6, "Moravia"), (7, "Ignis")]

# ---- cars: id, tier, sort, name, price index, premium, xp, delivery, skip, power factor, weight,
#            gearbox, not for sale, drive, maker (grip follows from the figures, see grip_of)
# Stock power rises from tier to tier so that quarter-mile times run from
# about 16 s in tier 1 to about 9 s in tier 5.
TIER_BASE = {1: 90, 2: 122, 3: 168, 4: 215, 5: 285}
TIER_PRICE = {1: 4000, 2: 15000, 3: 45000, 4: 120000, 5: 300000}
CARS = [
    # tier 1: the two tutorial cars, three to buy
    ("10", 1, 1, "Vega Coupe", 0, 0, 50, 0, 0, 0.92, 1250, 330, "0", "RWD", 1),
    ("11", 1, 2, "Strato Hatch", 0, 0, 50, 0, 0, 0.95, 1180, 330, "1", "FWD", 2),
    ("1", 1, 3, "Orca Sprint", 1, 0, 60, 300, 2, 1.00, 1220, 320, "0", "FWD", 3),
    ("2", 1, 4, "Halcyon Pony", 2, 0, 70, 600, 3, 1.05, 1300, 320, "0", "RWD", 4),
    ("3", 1, 5, "Kestrel Mk1", 3, 5, 90, 900, 4, 1.12, 1260, 310, "0", "RWD", 5),
    # tier 2
    ("4", 2, 1, "Vega Turbo", 1, 0, 120, 1200, 5, 0.95, 1300, 310, "0", "FWD", 1),
    ("5", 2, 2, "Strato GT", 2, 0, 140, 1500, 6, 1.00, 1320, 300, "0", "RWD", 2),
    ("6", 2, 3, "Moravia S", 3, 0, 160, 1800, 7, 1.05, 1350, 300, "0", "AWD", 6),
    ("7", 2, 4, "Ignis Rally", 4, 10, 180, 2100, 8, 1.10, 1330, 290, "0", "AWD", 7),
    ("8", 2, 5, "Orca Prize", 0, 0, 200, 0, 0, 1.12, 1300, 290, "1", "RWD", 3),
    # tier 3
    ("9", 3, 1, "Halcyon V8", 1, 0, 250, 2400, 9, 0.95, 1450, 290, "0", "RWD", 4),
    ("12", 3, 2, "Kestrel R", 2, 0, 280, 2700, 10, 1.00, 1400, 280, "0", "RWD", 5),
    ("13", 3, 3, "Moravia RS", 3, 0, 310, 3000, 11, 1.04, 1420, 280, "0", "AWD", 6),
    ("14", 3, 4, "Vega Apex", 4, 15, 340, 3300, 12, 1.08, 1380, 270, "0", "RWD", 1),
    ("15", 3, 5, "Ignis Storm", 5, 20, 370, 3600, 13, 1.12, 1400, 270, "0", "AWD", 7),
    # tier 4
    ("16", 4, 1, "Strato Fury", 1, 0, 400, 4200, 14, 0.95, 1500, 270, "0", "RWD", 2),
    ("17", 4, 2, "Orca Titan", 2, 0, 440, 4800, 15, 1.00, 1480, 260, "0", "RWD", 3),
    ("18", 4, 3, "Halcyon Cobra", 3, 0, 480, 5400, 16, 1.04, 1460, 260, "0", "RWD", 4),
    ("19", 4, 4, "Moravia GTR", 4, 25, 520, 6000, 17, 1.08, 1440, 250, "0", "AWD", 6),
    ("20", 4, 5, "Kestrel Venom", 5, 30, 560, 6600, 18, 1.12, 1420, 250, "0", "RWD", 5),
    # tier 5
    ("21", 5, 1, "Ignis Inferno", 1, 0, 600, 7200, 20, 0.95, 1450, 250, "0", "AWD", 7),
    ("22", 5, 2, "Vega Hyper", 2, 0, 650, 7800, 22, 1.00, 1420, 240, "0", "RWD", 1),
    ("23", 5, 3, "Strato Zenith", 3, 0, 700, 8400, 24, 1.04, 1400, 240, "0", "AWD", 2),
    ("24", 5, 4, "Orca Leviathan", 4, 40, 750, 9000, 26, 1.08, 1380, 230, "0", "RWD", 3),
    ("51", 5, 5, "Kestrel Phantom", 5, 60, 800, 9600, 30, 1.12, 1350, 230, "0", "AWD", 5),
]
# Grip sets how long a perfect start spins the wheels: power / (weight x grip)
# x 100000 seconds. Each car's grip gives SPIN_AT_FULL_POWER seconds with the
# engine, turbo, intake and body at stage 5 on stock tyres, the longest spin
# any of its builds has; every tyre stage adds TIRE_GRIP of the stock grip.
# So a stock car spins about 2 s and no build leaves 1.6 to 2.8 s.
SPIN_AT_FULL_POWER = 2.8
TIRE_GRIP = 0.04
# Upgrade effect per stage and kind, relative to the tier's base power.
RANK_MOD = [3, 6, 9, 12, 17]
KINDS = ["ENGINE", "TURBO", "INTAKE", "NITROUS", "BODY", "TIRES", "GEAR BOX"]
TEXT = {"ENGINE": "engine", "TURBO": "turbo", "INTAKE": "intake", "NITROUS": "nitrous", "BODY": "body",
        "TIRES": "tires", "GEAR BOX": "gearbox"}
UPGRADE_NAMES = {"engine": "Engine", "turbo": "Turbo", "intake": "Intake", "nitrous": "Nitrous",
                 "body": "Lightweight body", "tires": "Tyres", "gearbox": "Gearbox"}
STAGE_NAMES = ["Street", "Sport", "Race", "Pro", "Elite"]


# Power each stage of the engine, turbo and intake adds, of the tier's base power.
POWER_GAIN = {"ENGINE": 0.03, "TURBO": 0.025, "INTAKE": 0.015}
WEIGHT_GAIN = -10


def power_of(car):
    return int(round(TIER_BASE[car[1]] * car[9]))


def grip_of(car):
    full_power = power_of(car) + 5 * sum(int(round(TIER_BASE[car[1]] * g)) for g in POWER_GAIN.values())
    lightest = car[10] + 5 * WEIGHT_GAIN
    return int(round(full_power / (lightest * SPIN_AT_FULL_POWER) * 100000))


def car_rows():
    rows = []
    for car in CARS:
        (cid, tier, sort, name, pidx, prem, xp, deliv, skip, pf, weight, gbox, notbuy, drive, maker) = car
        power, grip = power_of(car), grip_of(car)
        cash = 0 if pidx == 0 else int(TIER_PRICE[tier] * (0.6 + 0.25 * pidx))
        rbase = 100 * tier + sort * 10
        rows.append({0: cid, 1: tier, 2: sort, 6: name, 7: cash, 8: prem, 9: xp, 12: deliv, 13: skip,
                     14: power, 16: weight, 18: grip, 20: gbox, 23: notbuy, 24: drive, 26: maker,
                     28: cid, 30: rbase, 31: rbase + 7 * RANK_MOD[-1]})
    return rows


def upgrade_rows():
    rows = []
    for car in CARS:
        cid, tier = car[0], car[1]
        base = TIER_BASE[tier]
        price0 = TIER_PRICE[tier] // 40
        for kind in KINDS:
            for stage in range(1, 6):
                r = {0: "#", 1: cid, 3: kind, 4: stage, 5: "upgrade_%s_%d" % (TEXT[kind], stage),
                     6: price0 * stage, 7: (5 * tier if stage == 5 else ""), 8: 0 if stage < 3 else 600 * (stage - 2),
                     9: 0 if stage < 3 else stage - 2, 17: 10 * stage * tier, 18: RANK_MOD[stage - 1]}
                if kind in POWER_GAIN:
                    r[10] = int(round(base * POWER_GAIN[kind]))
                elif kind == "NITROUS":
                    r[14] = 10
                    r[15] = 1 if stage % 2 else ""
                elif kind == "BODY":
                    r[11] = WEIGHT_GAIN
                elif kind == "TIRES":
                    r[12] = int(round(grip_of(car) * TIRE_GRIP))
                else:
                    r[13] = -6
                rows.append(r)
    return rows


# The perfect window of each gear ends at OVER_RPM and is 800 rpm wide but
# where a tier's cars cross it faster (the short low gears of the quick
# tiers): there it is widened so that at full throttle the shift light stays
# green for at least a quarter of a second at every stage once the launch's
# wheelspin is over. Per tier, per entry of the gear list (0 is the launch).
OVER_RPM = 6900
PERFECT_WIDTH = {1: {1: 1150, 2: 950}, 2: {1: 1100, 2: 1100}, 3: {1: 1100, 2: 1750, 3: 950},
                 4: {1: 1250, 2: 1750, 3: 1000}, 5: {1: 1400, 2: 2000, 3: 1250}}


def engine_rows():
    rows = []
    gears = []
    for (cid, tier, *_rest) in CARS:
        n = {1: 7, 2: 7, 3: 8, 4: 8, 5: 8}[tier]  # entries incl. the first gear's copy
        top = 110 + 20 * tier
        speeds = [int(top * (0.3 + 0.7 * k / (n - 2))) for k in range(n - 1)]
        rows.append({0: "#", 1: cid, 2: 1, **{3 + k: s for k, s in enumerate(speeds)}})
        rows.append({0: "#", 1: cid, 2: 2, **{3 + k: ("%d+" % s) for k, s in enumerate(speeds)}})
        for idx in range(n):
            perfect = OVER_RPM - PERFECT_WIDTH.get(tier, {}).get(idx, 800)
            gears.append({0: "#", 1: cid, 2: idx, 3: 1000, 4: 3500 + 100 * idx, 5: perfect, 6: OVER_RPM, 7: 7500})
    return rows, gears


def main():
    os.makedirs(OUT, exist_ok=True)
    write("manu.tsv", 6, [{0: i, 2: n, 5: "icon_" + n.lower()} for i, n in MAKERS], [{0: "id", 2: "name", 5: "icon"}, {}])
    write("cars.tsv", 32, car_rows(), [{0: "id", 1: "tier", 2: "sort", 6: "name", 7: "cash", 8: "premium", 9: "xp",
                                       14: "power", 16: "weight", 18: "grip", 20: "gearbox", 23: "locked",
                                       24: "drive", 26: "maker", 28: "model", 30: "rating", 31: "max"}, {}])
    write("upgrades.tsv", 19, upgrade_rows(), [{1: "car", 3: "type", 4: "stage", 5: "description"}, {}])
    eng, gears = engine_rows()
    write("engine.tsv", 10, eng, [{1: "car", 2: "profile", **{3 + k: "gear %d" % (k + 1) for k in range(7)}}, {}])
    write("gears.tsv", 8, gears, [{1: "car", 2: "index", 3: "min", 4: "early", 5: "perfect", 6: "over", 7: "max"}, {}])
    paints = ["FFFFFF", "C81E1E", "1E3CC8", "202020", "E7C200", "1E9C3C", "FF7A00", "7A1EC8", "9AA3AD", "5A3A1E",
              "00B5C8", "FF4FA3", "3A3A3A", "B5E61D", "0A2A5A", "8A0F0F", "F2E6C8", "2F5F2F", "C8A200", "6E6E9E",
              "D0D0D0", "101010", "FFB0B0", "006060", "A0522D", "4B0082", "E0FFFF", "FFD700", "708090"]
    decalcolors = ["FFFFFF", "000000", "E79500FF", "C81E1E", "1E3CC8", "FFD700", "1E9C3C", "FF4FA3"]
    crow = []
    for i in range(max(len(paints), len(decalcolors))):
        r = {}
        if i < len(paints):
            r.update({0: i + 1, 1: paints[i], 2: "808080"})
        if i < len(decalcolors):
            r.update({5: i + 1, 6: decalcolors[i]})
        crow.append(r)
    write("colors.tsv", 7, crow, [{0: "#", 1: "body", 2: "specular", 5: "#", 6: "decal colour"}, {}])
    cc = []
    for k, (cid, *_r) in enumerate(CARS):
        cc.append({0: cid, 1: k % 27})
        cc.append({0: cid, 1: (k * 7 + 3) % 27})
    write("carcolors.tsv", 2, cc, [{0: "car", 1: "preset"}, {}])
    decals = [("1", "None", "", "", 0, 0, 0, 0), ("2", "Stripes", "Decals/stripes", "icon_stripes", 0, 0, 1, 1),
              ("3", "Flames", "Decals/flames", "icon_flames", "0,25", "-0.5", 1, "0,125"),
              ("4", "Checker", "Decals/checker", "icon_checker", 0, 0, 1, 1),
              ("5", "Number", "Decals/number", "icon_number", "0,5", 0, "0,5", "0,5"),
              ("6", "Lightning", "Decals/lightning", "icon_lightning", 0, "0,25", 1, "0,5")]
    write("decals.tsv", 13, [{0: a, 1: b, 2: c, 3: d, 9: x, 10: y, 11: z, 12: w} for a, b, c, d, x, y, z, w in decals],
          [{0: "id", 1: "name", 2: "texture", 3: "icon", 9: "x", 10: "y", 11: "z", 12: "w"}, {}])
    cd = []
    for (cid, tier, *_r) in CARS:
        cd.append({1: cid, 2: 1, 3: 1, 5: 0, 6: 0, 7: 0})
        cd.append({1: cid, 2: 2, 3: 2, 5: 500 * tier, 6: 0, 7: 10 * tier})
        cd.append({1: cid, 2: 3, 3: 3 + (int(cid) % 4), 5: 0, 6: 5 * tier, 7: 20 * tier})
    write("cardecals.tsv", 8, cd, [{1: "car", 2: "slot", 3: "decal", 5: "cash", 6: "premium", 7: "bonus"}, {}])
    pg = [{0: "kit_%s_%d" % (c[0], k), 1: "Car_" + c[0], 2: "Kits/%s_%d" % (c[0], k), 3: 2000 * c[1] if k == 1 else 0,
           4: 0 if k == 1 else 10 * c[1], 5: 30 * c[1] * k, 6: "kit_street" if k == 1 else "kit_race"}
          for c in CARS if c[1] >= 3 for k in (1, 2)]
    write("partgroups.tsv", 7, pg, [{0: "id", 1: "model", 2: "path", 3: "cash", 4: "premium", 5: "win cash", 6: "name"}, {}])
    shop = [{4: "mech_tune_header"}, {3: 1, 4: "mech_tune", 8: 3, 10: 5}, {3: 2, 4: "mech_tune", 8: 8, 10: 12},
            {3: 3, 4: "mech_tune", 8: 15, 10: 20}, {3: 1, 4: "gold_pack_small", 10: 199}, {4: "fuel_time", 10: 300}]
    write("shop.tsv", 11, shop, [{3: "number", 4: "kind", 8: "races", 10: "price"}, {}])
    lv = []
    for n in range(1, 31):
        lv.append({0: n, 2: int(100 + 37 * n * n), 3: 3 + n // 4, 4: 1 if n % 2 else 0})
    write("levels.tsv", 5, lv, [{0: "level", 2: "xp", 3: "reward", 4: "refill"}, {}, {2: "(per level)"}])
    credits = [("Design", "x"), ("The dragstrip team", ""), ("Programming", "x"), ("The dragstrip team", ""),
               ("Thanks", "x"), ("Everyone who played", "")]
    write("credits.tsv", 2, [{0: a, 1: b} for a, b in credits], [{0: "text", 1: "heading"}, {}])
    names = ["Rico", "Vanya", "Mags", "Deuce", "Tomo", "Lefty", "Skye", "Bruno", "Kat", "Jules", "Otto", "Nina",
             "Ray", "Zed", "Lola", "Finn", "Ivo", "Mara", "Dex", "Sol"]
    write("names.tsv", 2, [{1: n} for n in names], [{1: "name"}, {}])
    write("diff.tsv", 4, [{0: t, 1: 950 - 50 * (t - 1), 2: 480 - 20 * (t - 1), 3: 240 - 10 * (t - 1)} for t in range(1, 6)],
          [{0: "tier", 1: "easy", 2: "challenging", 3: "hard"}, {}])
    races.main(write, names, CARS)


if __name__ == "__main__":
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import author_races as races
    main()
