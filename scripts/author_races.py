"""The career of the content tables: per tier a ranking ladder, three street
ranks, the boss ladder, modified, limited and master races; the daily chain
in tier 1; the map placement. Target times sit between the tier's stock cars
(the easy races) and its fully upgraded cars (the hardest)."""

# Per tier (seconds; DRAGSTRIP_CONTENT_FIGURES=1 devtools_tests prints them):
# the fastest and the slowest stock car over the quarter mile, the fastest
# fully upgraded car, and the fastest stock and fully upgraded cars over the
# half mile. The stock figures are the simulator's (its perfect shifts); the
# fully upgraded ones are driven as a person drives, each shift 200 ms after
# the shift light turns green, so that the hardest races stay within a
# player's reach and not only the simulator's.
TIMES = {1: (14.31, 15.34, 12.22, 21.86, 19.21), 2: (12.75, 13.35, 10.90, 19.37, 17.00),
         3: (11.43, 12.24, 9.95, 17.49, 15.48), 4: (10.26, 11.08, 9.04, 15.66, 14.00),
         5: (8.90, 9.66, 7.87, 13.60, 12.22)}
# Average cash a race of the tier pays for a win: enough for the career proof
# (CareerPlaythrough) to win every tier with a few street races again at most.
PAY = {1: 1500, 2: 3500, 3: 16000, 4: 46000, 5: 95000}
LADDER = 8
BOSS = 9


def tier_cars(cars, tier):
    return [c for c in cars if c[1] == tier]


def target(tier, f, half=False):
    """f 0: just out of reach of every stock car; 1: the best fully upgraded car just wins."""
    stock, _slow, full, hstock, hfull = TIMES[tier]
    if half:
        stock, full = hstock, hfull
    return stock - 0.1 - (stock - 0.1 - full - 0.12) * f


def easy(tier):
    """Won by every stock car of the tier."""
    return TIMES[tier][1] + 0.4


def win(tier, f):
    return int(round(PAY[tier] * (0.6 + f) / 10.0)) * 10


def rating(cars, tier, sort, stage):
    mods = [0, 3, 6, 9, 12, 17]
    return 100 * tier + sort * 10 + 7 * mods[stage]


def main(write, names, cars):
    ladder, boss, zone, mod, master, limited = [], [], [], [], [], []
    mapinfo = []
    marker = 1
    for tier in range(1, 6):
        tc = tier_cars(cars, tier)
        cash = 300 * tier * tier
        xp = 20 * tier
        allowed = str(tier)
        for pos in range(1, LADDER + 1):
            f = (pos - 3) / (LADDER - 3) * 0.8
            car = tc[min(pos - 1, len(tc) - 1) % len(tc)]
            half = pos == LADDER
            t = easy(tier) if pos <= 2 else target(tier, f, half)
            ladder.append({0: marker, 1: tier, 2: pos, 4: "0,5" if half else "0,25", 6: allowed,
                           7: win(tier, max(f, 0)) // 5, 8: xp // 4, 10: names[(pos + tier) % len(names)], 12: car[0],
                           14: win(tier, max(f, 0.5 if pos <= 2 else 0)), 15: xp + 5 * pos, 20: 25 * tier, 23: 10 * tier,
                           27: rating(cars, tier, car[2], min(5, pos // 2)), 30: "%.2f" % t})
            marker += 1
        for num in range(1, BOSS + 1):
            f = 0.2 + 0.8 * (num - 1) / (BOSS - 1)
            car = tc[min(num // 2, len(tc) - 1)]
            b = min(4, (num + 1) // 2)  # the boss whose crew drives the race
            boss.append({0: "#", 1: tier, 2: num, 4: "0,25", 5: 2 if num < 9 else 3, 6: allowed, 7: num % 5, 8: 1 + num % 3,
                         10: ["Duke", "Razor", "Ghost", "Baron", "Nova"][tier - 1], 12: car[0], 14: win(tier, f), 15: 20 * tier * num,
                         16: 5 * tier if num == BOSS else 0, 21: win(tier, f) // 5, 22: 5 * tier * num,
                         24: "boss_entry_%d_%d" % (tier, b), 25: "boss_lose_%d_%d" % (tier, b), 26: "boss_win_%d_%d" % (tier, b),
                         27: 50 * tier, 30: 20 * tier, 31: ("boss_%d_%d" % (tier, b)) if num in (2, 4, 6, 9) else "",
                         35: rating(cars, tier, car[2], min(5, 1 + num // 2)),
                         38: dec(target(tier, f))})
        for rank, f in ((1, None), (2, 0.45), (3, 0.85)):
            ops = tc[rank - 1:rank + 1]
            first = {0: "#", 1: tier, 2: rank, 3: "0,25", 5: ops[0][0], 8: win(tier, 0.5 if f is None else f), 9: 15 * rank * tier,
                     10: 5 * rank, 13: win(tier, f or 0) // 5, 14: 10 * tier, 17: 5 * tier,
                     18: rating(cars, tier, ops[0][2], 2 * rank - 1), 21: dec(easy(tier) if f is None else target(tier, f))}
            zone.append(first)
            zone.append({2: rank, 5: ops[1][0]})
        for pos, f in ((1, 0.3), (2, 0.45), (3, 0.6)):
            car = tc[pos]
            mx = rating(cars, tier, 5, 4)
            mod.append({0: marker, 1: tier, 2: pos, 4: "0,25", 6: allowed, 7: win(tier, f), 8: win(tier, f) // 5,
                        9: 25 * tier, 10: 6 * tier, 12: ["Chip", "Torque", "Vex", "Blaze", "Apex"][tier - 1], 13: car[0], 28: 30 * tier, 31: 12 * tier,
                        33: rating(cars, tier, car[2], 2), 34: mx, 37: int(round(target(tier, f) * 1000))})
            marker += 1
        for pos, f in ((1, 0.9), (2, 1.0)):
            car = tc[-1]
            master.append({1: tier, 2: pos, 4: "0,25", 5: 2, 6: allowed, 7: win(tier, f) // 5, 8: 10 * tier,
                           9: "Master %d-%d" % (tier, pos), 10: car[0], 12: win(tier, f), 13: 50 * tier,
                           15: "random", 18: 60 * tier, 21: 25 * tier, 25: rating(cars, tier, car[2], 5),
                           30: int(round(target(tier, f) * 1000))})
        # The tier's cheapest car to buy, the one a player buys first.
        for pos, f in ((1, 0.25), (2, 0.4)):
            car = [c for c in tc if c[12] == "0" and c[4] > 0][0]
            limited.append({1: tier, 2: pos, 4: "0,25", 7: 100 * tier, 8: 8 * tier, 10: "Limited %d-%d" % (tier, pos),
                            12: car[0], 14: win(tier, f), 15: 30 * tier, 20: 40 * tier, 23: 15 * tier,
                            24: rating(cars, tier, car[2], 3), 27: int(round(target(tier, f) * 1000))})
        sfx = "" if tier == 1 else "_%d" % tier
        for kind, pic, x, y, s in (("Influence", "map_influence", 200, -50, 10), ("Zone", "map_zone", -200, 200, 12),
                                   ("Boss", "map_boss", 0, 0, 15), ("Restriction", "map_mod", 150, 120, 9),
                                   ("Limited", "map_limited", 250, 60, 9), ("Master", "map_master", 300, -120, 11),
                                   ("Mechanic", "", -400, 120, 10)):
            mapinfo.append({0: tier, 1: kind, 2: (pic + sfx) if pic else "", 4: x, 5: y, 6: s})
        if tier == 1:
            mapinfo.append({0: 1, 1: "Daily", 2: "map_daily", 4: -200, 5: -50, 6: 10})
    ladder.append({})
    mod.append({})
    daily = []
    for day in range(1, 8):
        daily.append({1: day, 3: "0,25" if day < 7 else "0,5", 5: ["1", "2", "3", "2", "3", "3", "3"][day - 1],
                      7: "Wanted %d" % day, 8: 600 * day, 9: 1 if day >= 5 else 0, 10: 120 * day, 11: 40 * day,
                      12: 10 * day, 13: 3600, 18: 50, 21: 20, 23: 95 - 3 * day, 24: "Police_1",
                      25: "daily_car_%d" % day, 26: day, 28: day % 5, 29: 1, 30: 1})
    write("ladderraces.tsv", 42, ladder, [{0: "#", 1: "tier", 2: "pos"}, {}])
    write("boss.tsv", 39, boss, [{0: "#", 1: "tier", 2: "number"}, {}])
    write("zone.tsv", 24, zone, [{0: "#", 1: "tier", 2: "rank", 3: "distance", 5: "car"}, {}])
    write("modraces.tsv", 50, mod, [{0: "#", 1: "tier", 2: "pos"}, {}])
    write("master.tsv", 31, master, [{1: "tier", 2: "pos"}, {}])
    write("limitedraces.tsv", 33, limited, [{1: "tier", 2: "pos"}, {}])
    write("daily.tsv", 31, daily, [{1: "day"}, {}])
    write("mapinfo.tsv", 7, mapinfo, [{0: "tier", 1: "kind", 2: "picture", 4: "x", 5: "y", 6: "scale"}, {}])


def dec(x):
    return ("%.2f" % x).replace(".", ",")
