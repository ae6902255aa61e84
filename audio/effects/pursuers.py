"""The woman, the boy and the fox."""

from bake.synth import (BOY, FOX, WOMAN, Level, click, crackle, effect, noise, series, thump, voice,
                        whoosh, wood)

# A syllable that opens on an "h" and then finds its voice.
ASPIRATED = {0: 0.95, 0.18: 0.7, 0.3: 0.12, 1: 0.25}


def jaws():
    return wood(1250, 0.05) + wood(820, 0.07).at(0.012) + click(4200) * 0.6


@effect("BabaShout", Level.LOUD)
def woman_shouts():
    """An outraged "Oi! Hey!" across the yard."""
    oi = voice(WOMAN, "ooaei", 0.3, [270, 400, 420, 330], rasp=[0.6, 0.3])
    hey = voice(WOMAN, "eeeii", 0.62, {0: 300, 0.22: 480, 0.55: 460, 1: 250},
                {0: 0.1, 0.1: 0.3, 0.2: 1, 0.65: 0.9, 1: 0}, rasp=[0.3, 0.4, 0.7],
                breath={0: 0.95, 0.1: 0.8, 0.18: 0.1}, vibrato=(6.5, [0, 0.035]))
    shout = oi * 0.8 + hey.at(0.37)
    return (shout + shout.at(0.19) * 0.08).ringing(0.5, 0.14)


@effect("BabaSlipsOnBanana", Level.LOUD)
def woman_slips():
    whoa = voice(WOMAN, "uoaoaou", 0.66, {0: 280, 0.3: 600, 0.6: 520, 1: 310}, rasp=0.2,
                 vibrato=(8, [0.01, 0.09]))
    landing = thump(85, 0.3) + noise(0.2, [900, 300], 2).dying() + crackle(0.2, 8, 1800) * 0.2
    oof = voice(WOMAN, "ouu", 0.2, [270, 180], rasp=0.6, breath=[0.2, 0.8])
    return whoa + whoosh(0.4, [700, 1800]) * 0.25 + landing.at(0.68) + oof.at(0.74) * 0.55


@effect("BoyReadyToAttack", Level.LOUD)
def boy_sniggers():
    hees = [voice(BOY, "eei", 0.105, [pitch, pitch * 1.1, pitch * 0.88], [0.25, 1, 0.8, 0],
                  breath=ASPIRATED) for pitch in (520, 490, 455, 420, 385)]
    return series([0.125, 0.14], hees, [1, 0.9, 0.55])


@effect("BoyCatchesHero", Level.LOUD)
def boy_gloats():
    grab = thump(150, 0.12) * 0.7 + noise(0.1, [2200, 900], 2).dying() * 0.6
    ha = voice(BOY, "aa", 0.16, [380, 440, 400], [0.2, 1, 0.9, 0], breath=ASPIRATED)
    haa = voice(BOY, "aaa", 0.42, {0: 450, 0.25: 620, 0.6: 560, 1: 390}, [0.2, 1, 0.9, 0.6, 0],
                rasp=0.2, breath={0: 0.9, 0.14: 0.1}, vibrato=(7, 0.02))
    return (grab + ha.at(0.08) * 0.8 + haa.at(0.27)).ringing(0.35, 0.1)


@effect("FoxCatchesHero", Level.LOUD)
def fox_bites():
    snarl = voice(FOX, "eaao", 0.24, [170, 290, 250], rasp=1, breath=0.3).fluttering(34, 0.6)
    worrying = voice(FOX, "omom", 0.42, [190, 150, 175, 125], rasp=1).fluttering(27, 0.7)
    return snarl + (jaws() * 0.6 + thump(140, 0.1) * 0.5).at(0.21) + worrying.at(0.3) * 0.7


@effect("FoxMissHero", Level.NORMAL)
def fox_misses():
    yip = voice(FOX, "iau", 0.11, [720, 1080, 800], rasp=0.3)
    whine = voice(FOX, "iiuu", 0.4, [940, 1020, 800, 560], vibrato=(9, 0.025))
    lunge = whoosh(0.16, [900, 2400], 0.6) * 0.5 + jaws().at(0.11) * 0.7
    return lunge + yip.at(0.24) * 0.8 + whine.at(0.39) * 0.5
