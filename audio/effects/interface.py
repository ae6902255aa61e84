"""Buttons and windows, which are made of planks and paper."""

from bake.synth import (HEN, Level, bubble, click, cluck, crackle, effect, metal, noise, pluck,
                        series, thump, tone, voice, whoosh, wood)


def plank_pressed(pitch):
    rebound = wood(pitch * 1.5, 0.07)
    return wood(pitch, 0.14) + thump(pitch / 2.5, 0.07) * 0.45 + rebound.at(0.05) * 0.35


def sliding_door(creak):
    runners = noise(0.26, 650, 1.6).fluttering(36, 0.6)
    hinge = tone(0.26, creak, (0.3, 0.6, 1, 0.5, 0.6, 0.3, 0.2), (31, 0.025)).fluttering(58, 0.7)
    return (runners + hinge * 0.45).shaped([0.3, 1, 0.8, 0.2]) * 0.6


@effect("UiButton1", Level.SOFT)
def button():
    return plank_pressed(480)


@effect("UiButton1a", Level.SOFT)
def button_on_another_plank():
    return plank_pressed(555)


@effect("UiButton2", Level.TICK)
def small_button():
    """Heard alone and on top of the large buttons' knock."""
    return wood(980, 0.07) + bubble(620, 0.05) * 0.5


@effect("UiButtonPopUp", Level.SOFT)
def button_appears():
    return bubble(360, 0.13) + click(1800) * 0.3 + wood(1170, 0.08).at(0.06) * 0.3


@effect("UiPopupIntro", Level.SOFT)
def window_opens():
    paper = crackle(0.15, 8, 4200)
    return whoosh(0.25, [450, 1000, 2300], 0.65) + paper * 0.12 + wood(400, 0.13).at(0.2) * 0.7


@effect("UiPopupOutro", Level.SOFT)
def window_closes():
    paper = crackle(0.12, 6, 3800)
    return wood(520, 0.06) * 0.4 + whoosh(0.28, [2300, 950, 380], 0.25) + paper * 0.12


@effect("UiChickenMenuIn", Level.SOFT)
def hen_house_opens():
    greeting = series(0.12, [cluck(400), cluck(500, 0.11)])
    return sliding_door([330, 470]) + wood(300, 0.14).at(0.25) * 0.8 + greeting.at(0.33) * 0.5


@effect("UiChickenMenuOut", Level.SOFT)
def hen_house_closes():
    shut = wood(240, 0.16) + thump(120, 0.1) * 0.5 + metal(1700, 0.07).at(0.06) * 0.25
    return sliding_door([450, 300]) + shut.at(0.25) * 0.8


@effect("UiChickenHouseAlert", Level.NORMAL)
def alert():
    """A shaken cowbell: calls the eye to the hen house, and warns of danger in a run."""
    strokes = [metal(pitch, 0.26) + wood(pitch, 0.12) * 0.6 for pitch in (660, 784, 660, 784)]
    return series(0.11, strokes, [1, 0.75, 1, 0.85]).ringing(0.3, 0.12)


@effect("UiJabSelectedDeselected", Level.SOFT)
def slot_filled_or_emptied():
    return wood(700, 0.06) * 0.7 + pluck("D5", 0.2).at(0.025) * 0.7 + bubble(300, 0.06) * 0.5


@effect("UiGameStart", Level.LOUD)
def run_starts():
    """The chicken's best try at a cock-crow."""
    crow = (voice(HEN, "oa", 0.1, [470, 590, 560], rasp=0.5)
            + voice(HEN, "ue", 0.09, [600, 680, 640], rasp=0.4).at(0.125)
            + voice(HEN, "uo", 0.12, [680, 790, 740], rasp=0.4).at(0.24)
            + voice(HEN, "uaaoou", 0.56, {0: 700, 0.12: 900, 0.6: 870, 1: 590},
                    rasp=[0.5, 0.2, 0.7], vibrato=(8, 0.012)).at(0.39))
    return (crow + thump(150, 0.1) * 0.4 + whoosh(0.5, [500, 2600]) * 0.25).ringing(0.45, 0.15)
