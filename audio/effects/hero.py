"""The chicken: her feet, her wings and her opinions."""

from bake.synth import (HEN, Level, click, cluck, crackle, effect, flap, noise, series, thump,
                        voice, whistle, whoosh, wood)


def footfall(pitch, grit):
    earth = noise(0.06, [pitch * 5, pitch * 3], 1.6).dying()
    return thump(pitch, 0.06) * 0.6 + earth + crackle(0.035, 4, 3600).at(0.006) * grit


def squawk(seconds, pitch):
    """The "gawk" of "b'gawk": the voice breaks upwards, strains and drops away."""
    cry = {0: pitch * 0.6, 0.1: pitch * 0.95, 0.3: pitch * 1.05, 0.75: pitch * 0.9, 1: pitch * 0.6}
    return voice(HEN, "oaaeao", seconds, cry, rasp=[0.8, 0.25, 0.35, 0.9], vibrato=(17, 0.015))


@effect("HeroStep1", Level.FOOTFALL)
def left_foot():
    return footfall(190, 0.25)


@effect("HeroStep2", Level.FOOTFALL)
def foot_on_a_pebble():
    return footfall(210, 0.4) + wood(1300, 0.03) * 0.3


@effect("HeroStep3", Level.FOOTFALL)
def right_foot():
    return footfall(235, 0.2)


@effect("HeroJump1", Level.SOFT)
def flying_up():
    return series(0.085, [flap(800), flap(950), flap(1100)], [1, 0.7]) + cluck(520, 0.06) * 0.3


@effect("HeroJump2", Level.SOFT)
def jump():
    effort = voice(HEN, "uoa", 0.13, [340, 500, 620], rasp=[0.6, 0.2])
    return effort + thump(170, 0.07) * 0.4 + whoosh(0.22, [600, 1900]) * 0.35


@effect("HeroJump3", Level.SOFT)
def jump_with_a_hiccup():
    effort = cluck(400, 0.05) * 0.7 + voice(HEN, "uae", 0.1, [440, 620, 680], rasp=0.3).at(0.06)
    return effort + thump(185, 0.07) * 0.4 + whoosh(0.22, [700, 2200]) * 0.35


@effect("HeroDoubleJump", Level.NORMAL)
def double_jump():
    whoop = voice(HEN, "uaei", 0.2, [500, 740, 900, 960], rasp=[0.5, 0.1])
    somersault = whoosh(0.36, [800, 2800, 1500]).fluttering(15, 0.7)
    return flap(1000) * 0.7 + whoop.at(0.025) + somersault * 0.55


@effect("HeroEscapeRun", Level.LOUD)
def escape():
    gabble = series([0.09, 0.07], [cluck(pitch, 0.068) for pitch in (430, 480, 540, 610)], [0.7, 1])
    scrabble = series(0.045, [footfall(200 + 12 * n, 0.4) for n in range(8)])
    away = whoosh(0.65, [600, 3600, 2200], 0.25) * 0.6 + whistle(0.35, [800, 2100]) * 0.2
    return gabble + scrabble * 0.25 + squawk(0.32, 860).at(0.32) + away.at(0.34)


@effect("HeroInTrap", Level.NORMAL)
def struggling():
    protest = series([0.13, 0.1, 0.14], [cluck(pitch) for pitch in (640, 560, 600, 470)], [1, 0.6])
    wings = series(0.095, [flap(850 + 130 * (n % 2)) for n in range(8)], [1, 0.4])
    return squawk(0.22, 740) + protest.at(0.27) + wings * 0.4


@effect("HeroCought", Level.LOUD)
def caught():
    grabbed = thump(130) * 0.7 + click(1600, 0.04) * 0.6
    feathers = series(0.07, [flap(1100 - 60 * n) for n in range(9)], [1, 0.2])
    defeat = voice(HEN, "aou", 0.34, [470, 420, 290], rasp=[0.3, 0.9], vibrato=(11, 0.03))
    cry = cluck(480, 0.07).at(0.02) + squawk(0.55, 820).at(0.12) + defeat.at(0.8) * 0.5
    return (grabbed + cry + feathers * 0.35).ringing(0.4, 0.12)


@effect("HeroOouch", Level.LOUD)
def scorched():
    yelp = voice(HEN, "oaauu", 0.46, {0: 560, 0.2: 1120, 0.55: 1180, 1: 720}, rasp=[0.7, 0.2, 0.5],
                 vibrato=(21, 0.04))
    return yelp + series(0.1, [cluck(760, 0.065), cluck(690, 0.065)]).at(0.5) * 0.6
