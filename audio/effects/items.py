"""What the chicken picks up. The chimes keep to G, A, B, D and E, which suit every tune."""

from bake.synth import (HEN, Level, bell, bubble, chime, coin, crackle, effect, noise, series, tone,
                        voice, wood)


def peck(pitch, bites):
    munching = series(0.07, [crackle(0.035, 6, pitch * 3.5) for _ in range(bites)], [1, 0.6])
    gulp = bubble(pitch * 0.55, 0.11).at(0.07 * bites)
    return wood(pitch, 0.05) * 0.8 + munching.driven(2.5) * 0.6 + gulp * 0.65


@effect("CollGrabbed2", Level.TURNED_DOWN)
def coin_grabbed():
    """Short and consonant with itself, since a row of coins plays it ten times a second."""
    return coin("G6", 0.09) * 0.55 + coin("B6", 0.3).at(0.035) + chime("B5", 0.2).at(0.035) * 0.35


@effect("SuperItemGrabbed", Level.TURNED_DOWN)
def super_item():
    run = series(0.042, [coin(note, 0.4) for note in ("D6", "G6", "B6", "D7")], [0.7, 1])
    return (run + bell("G5", 0.6) * 0.6).ringing(0.45)


@effect("CollEggGrabbed", Level.LOUD)
def golden_egg():
    harp = series(0.055, [chime(note, 0.6) for note in ("G5", "B5", "D6", "E6", "G6", "B6")])
    glow = (bell("G6", 1.1) + bell("D7", 1.0) * 0.5).fluttering(9, 0.35)
    return (bubble(330, 0.1) + harp * 0.7 + glow.at(0.35) * 0.7).ringing(0.8, 0.25)


@effect("CollFoodGrabbed1", Level.SOFT)
def grain():
    return peck(760, 1)


@effect("CollFoodGrabbed2", Level.SOFT)
def crunchy_grain():
    return peck(880, 2)


@effect("CollFoodGrabbed3", Level.SOFT)
def tasty_grain():
    return peck(660, 1) + voice(HEN, "mom", 0.11, [430, 540, 500]).at(0.13) * 0.3


@effect("CollFoodGrabbed", Level.SOFT)
def worm_slurped():
    suck = noise(0.17, [900, 3000], 0.6) + tone(0.17, [500, 1300], (1, 0.3)) * 0.35
    return suck.fluttering(38, 0.7).shaped([0.4, 1, 0.7]) * 0.6 + bubble(380, 0.11).at(0.18)
