#!/usr/bin/env python3
"""Adds the English texts of the content's text ids to every translation
table (the other languages carry the English text until translated) and
widens each table's character list to cover them. Ids already present are
left as they are."""
import os
import re

DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Resources", "XML", "Translation")
BOSSES = {3: ["Ghost", "Wraith", "Shade", "The Phantom"], 4: ["Titan", "Colossus", "Goliath", "The Giant"],
          5: ["Nova", "Pulsar", "Quasar", "The Legend"]}
KINDS = [("engine", "Engine"), ("turbo", "Turbo"), ("intake", "Intake"), ("nitrous", "Nitrous"),
         ("body", "Lightweight Body"), ("tires", "Tyres"), ("gearbox", "Gearbox")]
STAGES = ["Street", "Sport", "Race", "Pro", "Elite"]

texts = []
for kind, name in KINDS:
    for n, stage in enumerate(STAGES, 1):
        texts.append(("upgrade_%s_%d" % (kind, n), "%s %s" % (stage, name)))
for tier, names in BOSSES.items():
    for b, who in enumerate(names, 1):
        texts.append(("boss_entry_%d_%d" % (tier, b), "%s: So you beat my crew. Let's see what you've got." % who))
        texts.append(("boss_win_%d_%d" % (tier, b), "%s: Not bad. The street is yours, for now." % who))
        texts.append(("boss_lose_%d_%d" % (tier, b), "%s: Too slow. Come back when your car is ready." % who))
texts.append(("kit_street", "Street Kit"))
texts.append(("kit_race", "Race Kit"))
# The menu's quit question.
texts.append(("menu_quit_question", "Leave the game?"))
texts.append(("menu_quit_yes", "YES"))
texts.append(("menu_quit_no", "NO"))
# The tier filters of the car lists.
texts.append(("dealer_tier", "Tier {0}"))
for kind, name in [("engine", "Engine"), ("turbo", "Turbo"), ("intake", "Intake"), ("nitro", "Nitrous"),
                   ("body", "Body"), ("tires", "Tyres"), ("gearbox", "Gearbox")]:
    texts.append(("upgrade_name_" + kind, name))
texts.append(("widget_upgrade_label", "Upgrade"))
texts.append(("widget_upgrade_full_label", "Upgrade arrives in"))
texts.append(("notif_upg", "Your {0} upgrade has arrived. Come and fit it!"))
texts.append(("widget_car_label", "Car"))
texts.append(("widget_car_full_label", "Car arrives in"))
texts.append(("notif_car", "Your {0} has been delivered. Take it for a race!"))
# The menu's quit question.
texts.append(("menu_quit_question", "Leave the game?"))
texts.append(("menu_quit_yes", "YES"))
texts.append(("menu_quit_no", "NO"))
# The main screen's buttons, the info bar and the main screen's popups.
for tid, tl in [("main_play", "RACE"), ("main_dealer", "DEALER"), ("main_garage", "GARAGE"),
                ("main_upgrades", "UPGRADES"), ("main_customize", "CUSTOMISE"), ("main_profile", "PROFILE"),
                ("main_options", "OPTIONS"), ("main_daily", "DAILY"), ("main_gifts", "GIFTS"),
                ("main_leaderboards", "RANKS"), ("main_achievements", "AWARDS"), ("main_more", "MORE"),
                ("main_new", "NEW"), ("infobar_back", "BACK"), ("infobar_level", "LV"),
                ("popup_free_refill", "Out of fuel? Have a full tank on us!"), ("popup_ok", "OK"),
                ("popup_yes", "YES"), ("popup_no", "NO")]:
    texts.append((tid, tl))

# The standard dialogs.
for tid, tl in [
        ("popup_ok", "OK"), ("popup_buy", "BUY"), ("popup_sure", "SURE"),
        ("popup_no_net_label", "NO CONNECTION"), ("popup_no_net", "Connect to the internet and try again."),
        ("no_video", "No video is ready right now. Try again later."),
        ("popup_race_impossible_label", "HOLD ON"),
        ("popup_race_impossible_body", "Your car stands no chance in this race. Upgrade it first?"),
        ("popup_race_impossible_race_anyway", "RACE ANYWAY"), ("popup_race_impossible_upg", "UPGRADE"),
        ("popup_last_fuel_daily_prompt", "This is your last fuel. Run today's daily race with it instead?"),
        ("popup_pay_car_label", "BUY CAR"), ("popup_pay_car", "Buy this car for {0} {1}?"),
        ("popup_pay_upgrade_label", "BUY UPGRADE"), ("popup_pay_upgrade", "Buy this upgrade for {0} {1}?"),
        ("popup_get_upgrade", "Get this upgrade for free?"),
        ("popup_are_you_sure", "ARE YOU SURE?"), ("popup_pay_decal", "Buy this for {0} {1}?"),
        ("popup_pay_decal_both", "Buy this for {0} {1} and {2} {3}?"),
        ("popup_pay_mech_label", "MECHANIC"), ("popup_pay_mech", "Pay {0} gold for a boost over {1} races?"),
        ("popup_not_enough_cash_label", "NOT ENOUGH CASH"),
        ("popup_not_enough_cash_body", "You need more cash. Win races to earn it."),
        ("popup_not_enough_gold_label", "NOT ENOUGH GOLD"),
        ("popup_not_enough_gold_body", "You need more gold for this."),
        ("popup_mech_not_enough", "You need more gold for the mechanic."),
        ("popup_iap_label", "THANK YOU"), ("popup_iap", "{0} {1} added to your account."),
        ("popup_no_fuel_label", "OUT OF FUEL"), ("popup_no_fuel", "You need fuel to race."),
        ("popup_get_fuel", "GET FUEL"),
        ("popup_skip_delivery_label", "SKIP DELIVERY"), ("popup_skip_delivery", "Skip the wait and get it now?"),
        ("popup_button_delivery", "SKIP")]:
    texts.append((tid, tl))

# The race map: its title, its pins' names and the daily countdown.
for tier in range(1, 6):
    texts.append(("tier_%d_label" % tier, "TIER %d" % tier))
for tid, tl in [("map_label_influence_maponly", "Ranking"), ("map_label_zone_maponly", "Street"),
                ("map_label_daily_maponly", "Daily"), ("map_label_restriction_maponly", "Modified"),
                ("map_label_limited_maponly", "Limited"), ("map_label_master_maponly", "Master"),
                ("map_repeat_race", "Race again in"), ("map_next_race_delay", "Next race in")]:
    texts.append((tid, tl))
# The line under the dealer's filter strip.
texts.append(("dealer_tap_to_see_cars_tier", "Tap to see the tier {0} cars"))
texts.append(("dealer_tap_to_see_cars_manu", "Tap to see the cars of {0}"))

# The race map's information bar and its greetings.
for tid, tl in [
        ("difficulty_easy", "EASY"), ("difficulty_medium", "MEDIUM"), ("difficulty_hard", "HARD"),
        ("difficulty_impossible", "IMPOSSIBLE"),
        ("map_req_modified_label", "MAX RATING"), ("map_req_limited_label", "CAR NEEDED"),
        ("map_tier_locked", "Beat the boss of tier {0} to open this tier."),
        ("map_ranking_button", "LADDER"), ("map_race_button", "RACE"),
        ("map_rank_1", "ROOKIE"), ("map_rank_2", "AMATEUR"), ("map_rank_3", "PRO"),
        ("popup_watch_movie", "Watch a short video and get free fuel?"),
        ("popup_boss_hello_label", "NEW TIER"),
        ("tier2_boss_hello", "So you made it to my streets. Beat my crew first, then we talk."),
        ("tier3_boss_hello", "The Phantom: Nobody sees me coming. Nobody catches me either."),
        ("tier4_boss_hello", "The Giant: Big engines, bigger crew. Think you can keep up?"),
        ("tier5_boss_hello", "The Legend: This is the top. Only the fastest stay here."),
        ("popup_unlocked_limited", "Limited races are open: only one car may enter each."),
        ("popup_unlocked_modified", "Modified races are open: cars up to a rating may enter.")]:
    texts.append((tid, tl))
# The race loading screens' tips (14 and 16 are never shown), and their texts.
TIPS = [
    "Change gear when the needle reaches the green for a perfect shift.",
    "A perfect start gives you the edge off the line.",
    "Nitro works best once the car is already moving fast.",
    "Upgrade your engine first for the biggest gain in power.",
    "Lighter cars accelerate faster: try the body upgrades.",
    "Better tyres keep the wheels from spinning at the start.",
    "A quicker gearbox loses less time at every shift.",
    "The mechanic's boost makes your car stronger for a few races.",
    "Fuel refills by itself over time.",
    "Win street races to earn stars in every tier.",
    "Beat the ranking ladder to face the best drivers of the tier.",
    "Bosses wait at the end of every tier. Beat their crew first.",
    "Half-mile races reward a strong top speed.",
    "",
    "Shifting too early costs speed; too late costs more.",
    "",
    "Daily races change every day. Come back for new rivals.",
    "Some races only let in cars of one maker.",
    "Modified races have a rating limit: fit upgrades with care.",
    "A new car is delivered to your garage after a short wait.",
    "Paint and decals make your car your own.",
    "Body kits can pay extra cash for every win.",
    "Keep the needle in the green at the start line.",
    "Perfect shifts pay a cash bonus after the race.",
    "Check the race difficulty before you spend your fuel.",
    "Sell nothing: every car counts towards your collection.",
    "Friends can send you fuel when you run low.",
    "Master races are for the strongest cars of the tier.",
    "Limited races only let one car in. Do you own it?",
    "Level up to unlock new cars at the dealer.",
    "Quarter-mile races are won at the start line.",
    "The turbo upgrade adds power at high engine speeds.",
    "The intake upgrade lets the engine breathe more freely.",
    "Nitrous upgrades make the boost last longer.",
    "Watch the shift light: it turns green at the right moment.",
    "Restarting a race costs fuel again.",
    "Race often: experience unlocks new tiers.",
]
for n, tip in enumerate(TIPS, 1):
    if tip:
        texts.append(("hint_%d" % n, tip))
texts.append(("multiplayer_restart", "The same rival is waiting for a rematch."))
texts.append(("loader_race", "RACE!"))
texts.append(("loader_loading", "LOADING..."))
texts.append(("loader_tip", "TIP"))
texts.append(("afterboss_continue", "CONTINUE"))
# The results screen, its offer bar and the race share.
for tid, tl in [
        ("results_race_finish", "Race finish"), ("results_ideal_shifts", "Perfect shifts"),
        ("results_ideal_start", "Perfect start"), ("results_decal_bonus", "Decal bonus"),
        ("results_total", "TOTAL"), ("results_new_best", "NEW RECORD!"),
        ("results_finish_speed", "Speed (mph)"), ("results_time_to_60", "0-60 mph"),
        ("results_time_to_100", "0-100 mph"), ("results_continue", "CONTINUE"), ("results_share", "SHARE"),
        ("results_restart", "RESTART"), ("results_offer_go", "GO"),
        ("results_banner_freefuel", "Low on fuel? Watch a video for free fuel!"),
        ("results_banner_refill", "Fill the tank for {0} {1}"),
        ("results_banner_upgrades", "Upgrade your car to win more races!"),
        ("results_banner_boost", "Beat them with a boost from the mechanic!"),
        ("results_banner_dealer", "A special offer waits at the dealer!"),
        ("results_winner", "WINNER"), ("results_loser", "LOSER"), ("tier_label", "Tier {0}"),
        ("share_raceWon_linkName", "I won a race!"), ("share_raceWon_caption", "Street racing at its best"),
        ("share_raceWon_description", "I beat {0} and I am number {1} in the {2} of {3}. Can you beat me?"),
        ("share_raceWon_fuelReward", "{0}"), ("share_raceWon_silverReward", "{0}"),
        ("popup_get_decal", "Your car has no decal yet. Make it yours at the paint shop?"),
        ("popup_consecutive_losses", "That race is tough. Upgrade your car and try again?"),
        ("popup_special_promotion", "I have a special car for you, at a special price. Come and see!"),
        ("popup_losses_mechanic", "A boost from the mechanic could win you that race."),
        ("levelup_title", "LEVEL UP!"), ("levelup_collect", "COLLECT"), ("levelup_share", "SHARE"),
        ("share_levelUp_linkName", "I reached a new level!"), ("share_levelUp_caption", "Street racing at its best"),
        ("share_levelUp_description", "I reached level {0}. Can you keep up?"),
        ("share_levelUp_fuelReward", "{0}"), ("share_levelUp_silverReward", "{0}"),
        ("ranking_title", "RANKING"), ("ranking_grats", "YOU MOVED UP!")]:
    texts.append((tid, tl))
# The dealer's and the garage's screens.
texts.append(("stat_power", "Power"))
texts.append(("stat_weight", "Weight"))
texts.append(("stat_grip", "Grip"))
texts.append(("stat_gearbox", "Gearbox"))
texts.append(("dealer_paint", "Paint"))
texts.append(("dealer_or", "or"))
texts.append(("dealer_skip", "SKIP"))
texts.append(("dealer_special", "SPECIAL"))
texts.append(("dealer_import", "Import"))
texts.append(("dealer_no_import", "Delivered later"))
texts.append(("dealer_reward_car", "Friends' reward"))
texts.append(("dealer_promo_bonus", "+{0} [cabl] bonus"))
texts.append(("garage_use", "USE"))
texts.append(("garage_in_use", "IN USE"))
texts.append(("garage_no_cars", "No cars of this tier"))
texts.append(("popup_boss_hello_label", "Hey there!"))
texts.append(("popup_normal_promotion", "One of the dealer's cars is on sale right now. Take a look?"))
texts.append(("popup_one_time", "This offer is for now only. Leave it anyway?"))

# The profile screen.
texts += [("profile_best_car", "BEST: {0}"), ("profile_cars_owned", "CARS OWNED"),
          ("profile_best_quarter", "BEST 1/4 MILE"), ("profile_best_half", "BEST 1/2 MILE"),
          ("profile_distance", "MILES RACED"), ("profile_total_cash", "CASH EARNED"),
          ("profile_total_premium", "GOLD EARNED"), ("profile_unlocked_tier", "TIER REACHED"),
          ("profile_tier_times", "BEST TIMES: TIER, 1/4, 1/2")]

# The customisation screen.
texts += [("customize_paint", "PAINT"), ("customize_decal", "DECAL"), ("customize_kit", "BODY KIT"),
          ("customize_decal_color", "DECAL COLOUR"), ("customize_use", "USE"),
          ("customize_paint_decals", "PAINT AND DECALS"), ("customize_plate", "PLATE"), ("customize_next", "RACE"),
          ("customize_plate_title", "YOUR PLATE (8 CHARACTERS)"), ("customize_plate_done", "DONE"),
          ("customize_plate_buy", "BUY"), ("customize_plate_back", "BACK")]

# A place in a ladder, picked by the English ordinal's ending; the map's mechanic pin.
texts += [("place_st", "{0}st"), ("place_nd", "{0}nd"), ("place_rd", "{0}rd"), ("place_th", "{0}th"),
          ("map_mechanic", "MECHANIC")]
# The tutorial's agent, the name entry and the rating question.
texts += [("tutorial_agent_youre_new", "Hey, you're new around here! Let's see what you can do. Take this car for a spin."),
          ("tutorial_agent_try_opponent", "Not bad! Now try it against a real opponent."),
          ("tutorial_agent_try_again", "Tough luck. Want to try that race again?"),
          ("tutorial_agent_buy_car", "Time to get a car of your own. Here is some cash: go to the dealer and pick one."),
          ("tutorial_agent_zone_race_intro", "This is the race map. Win street races to earn cash. Try this one!"),
          ("tutorial_agent_boss_won", "Great win! Next up: a ranking race. Beat the driver above you to climb the ladder."),
          ("tutorial_agent_boss_failed", "Don't worry, you'll beat them next time. Now try a ranking race: beat the driver above you to climb the ladder."),
          ("tutorial_agent_inf_race_intro", "This is a ranking race. Beat your rival to take their place on the ladder."),
          ("tutorial_agent_inf_race_won", "You beat your rival and climbed the ladder!"),
          ("tutorial_agent_after_first_zone_race", "Keep climbing. The boss of this tier is waiting for you."),
          ("tutorial_agent_daily_race_intro", "A daily race! Every day there is a new chain of wanted drivers. Catch them all for big rewards."),
          ("tutorial_agent_upgrade_intro", "Losing races? Upgrade your car to make it faster."),
          ("tutorial_agent_upgrade_outro", "Nice upgrade! Your car is faster now. Keep upgrading to stay ahead."),
          ("tutorial_agent_nitro_intro", "Nitrous gives you a burst of speed. Want to fit some?"),
          ("tutorial_mechanic_intro", "I'm the mechanic. I can tune your engine for a few races. The first tune is on me!"),
          ("tutorial_race_label", "Test Drive"), ("tutorial_race_desc", "Get to know the car."),
          ("name_choose_title", "WHAT'S YOUR NAME?"), ("name_choose_tap_to_enter", "Tap here to enter your name"),
          ("name_choose_confirm", "CONFIRM"), ("name_choose_skip", "SKIP"),
          ("name_choose_or", "or take your name from"), ("name_choose_service", "GAME SERVICE"),
          ("name_choose_social", "FACEBOOK"), ("name_choose_privacy", "Privacy Policy"),
          ("name_choose_terms", "Terms of Use"),
          ("rater_question", "Enjoying the game? Tell us what you think!"), ("rater_high", "LOVE IT"),
          ("rater_low", "NOT REALLY"), ("rater_no", "NOT NOW"), ("rater_thanks", "Thank you for your answer!")]
# The upgrade screen and the quick-upgrades window.
texts += [("upgrade_stage_stock", "STOCK"), ("upgrade_stage", "STAGE {0}"),
          ("popup_warning_wheelspin", "Your tyres can't put that much power down: the wheels will just spin. "
           "Buy it anyway?"),
          ("upgrade_fit", "FIT"), ("upgrade_fitted", "FITTED"), ("quick_upgrades_title", "LOWER YOUR RATING"),
          ("quick_upgrades_limit", "RATING LIMIT")]
# The mechanic: boosts, the fuel station and the free fuel.
texts += [("mechanic_boost_title", "MECHANIC"),
          ("mechanic_boost_info", "A tuned engine: more power for your next races."),
          ("mechanic_races", "{0} RACES"), ("mechanic_boost_active", "Your car is boosted. Races left:"),
          ("upgrades_free", "FREE"), ("mechanic_fuel_title", "FUEL STATION"),
          ("mechanic_full_tank", "FILL THE TANK"), ("mechanic_free_fuel", "FREE FUEL"),
          ("mechanic_next_fuel", "Next fuel in {0} min {1} s"), ("mechanic_post", "POST\\n+1 FUEL"),
          ("mechanic_follow", "FOLLOW\\n+10 FUEL"), ("mechanic_watch", "WATCH\\nA VIDEO")]
# The deliveries window.
texts += [("delivery_title", "ON ITS WAY"), ("delivery_desc", "Arrives in {0}"),
          ("delivery_skip", "DELIVER NOW"), ("delivery_wait", "WAIT"),
          ("delivery_done_title", "DELIVERED!"), ("delivery_done_desc", "Your purchase has arrived."),
          ("delivery_show_me", "SHOW ME")]

for name in sorted(os.listdir(DIR)):
    if not name.endswith(".xml"):
        continue
    path = os.path.join(DIR, name)
    text = open(path, encoding="utf-8").read()
    lines = []
    for tid, tl in texts:
        if re.search(r"<%s " % re.escape(tid), text):
            continue
        lines.append('\t<%s tl="%s" />\n' % (tid, tl))
    m = re.search(r'(\t<allchars tl=")([^"]*)(" />\n)', text)
    chars = m.group(2)
    for _tid, tl in texts:
        for c in tl:
            if c not in chars and c != " ":
                chars += c
    text = text[:m.start()] + "".join(lines) + m.group(1) + chars + m.group(3) + text[m.end():]
    open(path, "w", encoding="utf-8", newline="").write(text)
