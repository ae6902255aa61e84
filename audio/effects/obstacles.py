"""What the chicken runs into."""

from bake.synth import (Level, bubble, chime, click, crackle, effect, metal, noise, series, spring,
                        thump, tone, uniform, whoosh, wood)


@effect("ObstTrigBang", Level.LOUD)
def branch_or_rake():
    bonk = wood(310, 0.26) + wood(520, 0.14) * 0.6 + thump(120) * 0.7 + click(2400, 0.03) * 0.5
    stars = series(0.09, [chime(note, 0.25) for note in ("E7", "B6", "D7", "A6")], [1, 0.5])
    return bonk.driven(2) + spring(0.5, [210, 190], 17).at(0.03) * 0.3 + stars.at(0.2) * 0.09


@effect("ObstTrigTrap", Level.LOUD)
def trap():
    jaws = metal(610, 0.5) + metal(870, 0.3).at(0.009) * 0.8 + thump(140, 0.12) * 0.8
    chain = series(0.055, [metal(uniform(1500, 2300), 0.09) for _ in range(6)], [1, 0.3])
    slam = jaws.driven(2.2) + spring(0.35, [330, 290], 31) * 0.2
    return metal(1900, 0.04) * 0.4 + slam.at(0.04) + chain.at(0.17) * 0.22


@effect("ObstTrigMud", Level.NORMAL)
def mud():
    splat = noise(0.24, [2200, 700, 350], 1.5).dying() + thump(105, 0.18) * 0.6
    squelch = noise(0.32, [350, 1300, 500], 0.5).fluttering([42, 20], 0.8).shaped([0.3, 1, 0])
    bubbles = series([0.06, 0.12], [bubble(uniform(190, 430), 0.09) for _ in range(6)], [1, 0.4])
    return splat + squelch.at(0.07) * 0.7 + bubbles.at(0.1) * 0.5


@effect("ObstTrigFire", Level.NORMAL)
def fire():
    flare = whoosh(0.6, [220, 900, 500, 260], 0.15).fluttering(19, 0.3)
    sizzle = noise(0.85, [5000, 6500], 0.9).shaped([0.2, 1, 0.5, 0.2, 0])
    return flare + thump(80, 0.25) * 0.35 + sizzle * 0.2 + crackle(0.8, 26, 2800) * 0.5


@effect("ObstTrigCloud", Level.LOUD)
def storm_cloud():
    buzz = tone(0.3, [130, 95], [n**-0.5 for n in range(1, 40)], (47, 0.2)).fluttering(29, 0.7)
    strike = crackle(0.16, 22, 3400) + noise(0.3, [3500, 700], 2.2).dying()
    rumble = noise(1.2, [420, 170, 110], 2).fluttering([11, 4], 0.5).shaped([1, 0.8, 0.4, 0.15, 0])
    return (strike * 0.7 + buzz.shaped([1, 0.8, 0]) * 0.7 + rumble.at(0.05)).driven(1.8).ringing()
