"""Power-ups taking effect."""

from bake.synth import (HEN, WOMAN, Level, bell, bubble, chime, click, cluck, coin, crackle, effect,
                        hertz, metal, noise, pluck, series, thump, tone, voice, whistle, whoosh,
                        wood)

REEDY = (1, 0.5, 0.6, 0.3, 0.3, 0.15, 0.12)


def speeding(start, notes):
    roll = series([0.055, 0.035], [pluck(note, 0.25) for note in notes], [0.7, 1])
    zoom = tone(0.55, [start, start * 2, start * 4.5], REEDY).fluttering([22, 48], 0.6)
    rush = whoosh(0.75, [500, 3200, 4200, 2000])
    return roll * 0.6 + zoom.shaped([0.2, 1, 0.7, 0]) * 0.4 + rush * 0.7


@effect("PowerSpeed1", Level.NORMAL)
def speed_up():
    return speeding(180, ("G4", "B4", "D5", "G5", "B5"))


@effect("PowerSpeed2", Level.NORMAL)
def speed_up_higher():
    return speeding(230, ("A4", "D5", "E5", "A5", "B5", "D6"))


@effect("PowerTwister", Level.LOUD)
def twister():
    """Winds up for the 2.1 seconds that the chicken spins before she is shot off."""
    wind = noise(2.15, [300, 600, 1100, 2000], 1.8) + noise(2.15, [450, 1100, 2600], 0.2) * 0.6
    howl = tone(2.15, [240, 380, 640, 1150], (1, 0.25, 0.1), ([4, 17], 0.08))
    spin = (wind + howl * 0.25).fluttering([4, 17], 0.65) + noise(2.15, 150, 1.5) * 0.35
    return spin.shaped({0: 0.2, 0.15: 0.55, 0.93: 1, 1: 0})


@effect("PowerTwisterShot", Level.LOUD)
def twister_shot():
    cannon = thump(100, 0.35) * 0.7 + noise(0.5, [1800, 300], 2.2).dying() + wood(420) * 0.6
    whee = voice(HEN, "uiii", 0.8, [640, 1100, 1200, 1050], [0.2, 1, 0.5, 0], vibrato=(9, 0.02))
    return (cannon.driven(2) + whoosh(1.0, [3800, 900], 0.12) * 0.45 + whee.at(0.1) * 0.4).ringing()


@effect("PowerSnack", Level.NORMAL)
def snack():
    bites = [crackle(0.08, 18, size * 6).driven(2) + wood(size) * 0.5 for size in (450, 370, 400)]
    yum = voice(HEN, "iamm", 0.28, [420, 600, 520, 450])
    return series(0.14, bites) + bubble(260, 0.12).at(0.43) * 0.7 + yum.at(0.55) * 0.45


@effect("PowerWorm", Level.NORMAL)
def worm():
    wriggle = tone(0.34, [320, 520, 1000], (1, 0.4, 0.2), (16, 0.14))
    slurp = noise(0.34, [700, 3200], 0.6).fluttering(32, 0.8)
    swallowed = bubble(420, 0.1) + series(0.08, [chime("A5"), chime("E6")]).at(0.08) * 0.6
    return (wriggle * 0.5 + slurp * 0.6).shaped([0.4, 1, 0.8]) + swallowed.at(0.35)


@effect("PowerBanana", Level.NORMAL)
def banana():
    squish = noise(0.13, [1900, 600], 1.1).fluttering(55, 0.6).dying() + bubble(240) * 0.6
    skid = whistle(0.3, {0: 600, 0.5: 1100, 1: 2300}, (27, 0.035))
    return squish + skid.at(0.05) * 0.55


@effect("PowerSlowMotion", Level.NORMAL)
def slow_motion():
    clock = [wood((1250 if n % 2 else 1600) * 0.91**n, 0.07 + 0.02 * n) for n in range(7)]
    running_down = tone(1.3, [720, 400, 250, 170, 130], REEDY[:4], ([14, 3], 0.03))
    drone = running_down.shaped([0.5, 1, 0.7, 0.4, 0])
    return (series([0.07, 0.34], clock, [1, 0.7]) + drone * 0.33).ringing(0.7, 0.25)


@effect("PowerBattery", Level.NORMAL)
def battery():
    charge = tone(0.48, [110, 190, hertz("A4")], [1 / n for n in range(1, 22)]).fluttering(50, 0.5)
    sparks = crackle(0.45, 16, 5200)
    full = series(0.075, [bell("A5", 0.4), bell("E6", 0.55)])
    switch = metal(1400, 0.05)
    return switch * 0.5 + charge.shaped([0.3, 0.7, 0.55]) + sparks * 0.3 + full.at(0.46) * 0.6


@effect("PowerDoubleCoins", Level.NORMAL)
def double_coins():
    pairs = [series(0.06, [coin(note, 0.15), coin(note, 0.45)]) for note in ("D6", "G6", "D7")]
    banjo = series(0.32, [pluck("G4", 0.6), pluck("D5", 0.6)])
    return (series(0.16, pairs) + banjo * 0.5).ringing()


@effect("PowerGranade", Level.LOUD)
def stink_grenade():
    burst = (thump(85, 0.35) * 0.6 + noise(0.6, [1500, 250], 2.4).dying() + click(2500)).driven(2.4)
    gas = noise(1.1, [5200, 2600], 1.3).shaped([0.3, 1, 0.5, 0.2, 0])
    raspberry = tone(0.45, [105, 80, 58], [n**-0.8 for n in range(1, 20)], (23, 0.12))
    return (burst + gas * 0.22 + raspberry.shaped([0.4, 1, 0]).at(0.1) * 0.35).ringing()


@effect("PowerGranadeCough", Level.NORMAL)
def coughing():
    """Starts with the grenade, so a gasp fills the time until the bang has passed."""
    gasp = voice(WOMAN, "oae", 0.26, [300, 420], [0.4, 0.7, 1, 0], breath=0.8)
    hack = {0: 0.5, 0.05: 1, 0.3: 0.4, 0.55: 0.5, 1: 0}
    coughs = [voice(WOMAN, "aeo", seconds, [pitch, pitch * 0.62], hack, rasp=1,
                    breath=[0.7, 0.75, 0.3, 0.5])
              for pitch, seconds in ((350, 0.19), (310, 0.15), (335, 0.17), (270, 0.3))]
    return gasp * 0.25 + series([0.25, 0.18, 0.3, 0.3], coughs, [1, 0.75]).at(0.33)


@effect("PowerRessurection", Level.LOUD)
def second_chance():
    notes = ("G4", "B4", "D5", "G5", "A5", "B5", "D6", "G6")
    harp = series(0.055, [chime(note, 0.7) for note in notes])
    choir = series(0.04, [voice(WOMAN, "oaa", 1.1, note, [0, 0.8, 1, 0.6, 0], vibrato=(5.5, 0.012))
                          for note in ("G4", "B4", "D5", "G5")])
    awake = series(0.11, [cluck(480), cluck(700, 0.13)])
    return (harp * 0.6 + choir.at(0.12) * 0.33).ringing(0.9, 0.35) + awake.at(1.05) * 0.5
