"""Counting, buying and celebrating."""

from bake.synth import (Level, bell, brass, bubble, chime, click, coin, crackle, effect, metal,
                        noise, pluck, series, thump, uniform, whistle, wood)


def spilled_coins(count, gap):
    coins = [coin(uniform(1900, 3300), uniform(0.12, 0.28)) * uniform(0.6, 1) for _ in range(count)]
    return series(gap, coins, [1, 0.4])


def strum(*notes):
    return series(0.016, [pluck(note, 0.8) for note in notes]).normalised()


@effect("UiCountUp2", Level.COUNTING)
def count_up():
    """Over before the next step of the count, 30 ms on."""
    return wood(1320, 0.028) + chime("E6", 0.029) * 0.6


@effect("UiCoinAdd", Level.COUNTING)
def coin_counted():
    return coin("D7", 0.032) + coin("G6", 0.03) * 0.4


@effect("UiStarJump1", Level.SOFT)
def star_leaps():
    return whistle(0.12, ["A5", "D6", "A6"]) * 0.6 + chime("A6", 0.2).at(0.07) * 0.6


@effect("UiStarJump2", Level.TURNED_DOWN)
def star_lands():
    return bell("D6", 0.42) + chime("D7", 0.18) * 0.35 + bubble(440, 0.05) * 0.5


@effect("UiMissionDone", Level.LOUD)
def mission_stamped():
    stamp = (thump(130) + wood(330, 0.14) + click(2000, 0.03) * 0.6).normalised()
    cheer = series(0.1, [bell("B5", 0.4), bell("D6", 0.4), bell("G6", 0.9)])
    return (stamp + cheer.at(0.08) * 0.5 + strum("G3", "D4", "G4", "B4").at(0.27) * 0.7).ringing()


@effect("UiUpgrade", Level.LOUD)
def fanfare():
    def horns(upper, lower, seconds):
        return brass(upper, seconds) + brass(lower, seconds) * 0.6

    call = series(0.105, [horns("D5", "B4", 0.09), horns("B4", "G4", 0.09), horns("E5", "C5", 0.09),
                          horns("F#5", "A4", 0.09), horns("G5", "B4", 0.6)])
    flourish = brass("G3", 0.6) * 0.7 + bell("G6") * 0.5 + noise(0.8, 7500, 1.2).dying() * 0.3
    return (call + flourish.at(0.42)).ringing(0.7)


@effect("UiEggBreak", Level.NORMAL)
def egg_breaks():
    first = wood(1500, 0.04) + crackle(0.04, 5, 3400) * 0.6
    burst = crackle(0.14, 24, 3000) + wood(900, 0.08) * 0.7 + bubble(290, 0.12) * 0.7
    shards = series([0.04, 0.08], [wood(uniform(2000, 3200), 0.035) for _ in range(5)], [1, 0.3])
    return first * 0.6 + burst.at(0.08) + shards.at(0.24) * 0.25


@effect("UiEggReward", Level.LOUD)
def prize():
    rise = series(0.07, [chime(note, 0.5) for note in ("D6", "E6", "G6", "A6")])
    top = (bell("B6", 0.8) + bell("G6", 0.8) * 0.7).fluttering(12, 0.3)
    return (strum("G4", "B4", "D5") * 0.8 + rise * 0.6 + top.at(0.29) * 0.5).ringing(0.7, 0.25)


@effect("UiEggSold", Level.NORMAL)
def egg_sold():
    ratchet = noise(0.11, 1800, 1.6).fluttering(60, 0.8)
    drawer = metal(900, 0.07) * 0.6 + ratchet * 0.35 + wood(320) * 0.5
    till = bell("E7", 0.8) * 0.6 + bell("B6", 0.7) * 0.5
    return drawer + till.at(0.11) + spilled_coins(7, [0.04, 0.08]).at(0.18) * 0.4


@effect("UiJabBought", Level.NORMAL)
def item_bought():
    counter = wood(360, 0.12) * 0.7 + spilled_coins(4, 0.045) * 0.6
    return counter + series(0.08, [pluck("A4", 0.2), pluck("D5")]).at(0.13) * 0.8


@effect("UiCredits", Level.LOUD)
def secret_found():
    lick = series(0.08, [pluck(note, 0.3) for note in ("D4", "E4", "G4", "A#4", "B4", "D5")])
    jackpot = strum("G4", "B4", "D5", "G5") + spilled_coins(18, [0.03, 0.075]) * 0.45
    return (lick * 0.7 + jackpot.at(0.5)).ringing()
