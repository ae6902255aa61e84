"""The frame clips: each frame is a base drawing of art/clips with its named groups posed.

A pose maps the id of a group to the SVG attributes it takes in that frame. The order and speed
in which frames play is content (animations.json).
"""

from math import cos, sin, tau
from xml.etree import ElementTree

from ..jobs import BakeError, Job
from ..svg import render_text

TORNADO_FRAMES = 9
TORNADO_BANDS = 7
TORNADO_LEAF_ORBITS = (88, 68, 46)
STREAK_PERIOD = 90  # The dash patterns of tornado.svg repeat at this length, so the loop closes.

FIRE_FRAMES = 5
# Per tongue of flame: degrees of sway, share of stretch, lag behind the outer one in turns.
FIRE_TONGUES = {"outer": (5, 0.07, 0), "inner": (7, 0.10, 0.1), "core": (9, 0.14, 0.3)}
FIRE_EMBERS = 2
EMBER_RISE = 64

TRAP_JAW_DEGREES = {"open": 0, "closing": 34, "snap": 68, "ajar": 52, "shut": 62}


def tornado_pose(phase):
    # The dash offset is inherited, so one value on a band moves all its streaks.
    pose = {
        f"band{band}": {
            "transform": f"translate({(13 - 1.7 * band) * sin(tau * phase + 0.9 * band):.2f})",
            "stroke-dashoffset": f"{-STREAK_PERIOD * (2 * phase + 0.37 * band):.2f}",
        }
        for band in range(TORNADO_BANDS)
    }
    for leaf, radius in enumerate(TORNADO_LEAF_ORBITS):
        angle = tau * (phase + leaf / len(TORNADO_LEAF_ORBITS))
        is_behind_funnel = cos(angle) < -0.3
        pose[f"leaf{leaf}"] = {
            "transform": f"translate({radius * sin(angle):.2f} {12 * cos(angle):.2f})",
            "opacity": "0" if is_behind_funnel else "1",
        }
    return pose


def fire_pose(phase):
    pose = {}
    for tongue, (sway, stretch, lag) in FIRE_TONGUES.items():
        angle = tau * (phase - lag)
        swell = stretch * cos(2 * angle)
        pose[tongue] = {
            "transform": f"skewX({sway * sin(angle):.2f}) scale({1 - swell:.3f} {1 + swell:.3f})"
        }
    for ember in range(FIRE_EMBERS):
        age = (phase + ember / FIRE_EMBERS) % 1
        pose[f"ember{ember}"] = {
            "transform": f"translate({6 * sin(tau * age):.2f} {-EMBER_RISE * age:.2f})",
            "opacity": f"{1 - age * age:.2f}",
        }
    return pose


def trap_pose(name):
    degrees = TRAP_JAW_DEGREES[name]
    return {
        "left": {"transform": f"rotate({degrees})"},
        "right": {"transform": f"rotate({-degrees})"},
        "spark": {"opacity": "1" if name == "snap" else "0"},
    }


def loop(pose_at, frame_count):
    return {frame: pose_at(frame / frame_count) for frame in range(frame_count)}


def draw_frame(source, pose):
    drawing = ElementTree.parse(source).getroot()
    for group_id, attributes in pose.items():
        group = drawing.find(f".//*[@id='{group_id}']")
        if group is None:
            raise BakeError(f"{source.name} has no group with the id '{group_id}'")
        group.attrib.update(attributes)
    return render_text(ElementTree.tostring(drawing, encoding="unicode"))


def plan(plan):
    clips = {
        "tornado": loop(tornado_pose, TORNADO_FRAMES),
        "ognisko": loop(fire_pose, FIRE_FRAMES),
        "pulapka": {name: trap_pose(name) for name in TRAP_JAW_DEGREES},
    }
    for source in plan.sources("art/clips/*.svg"):
        if source.stem not in clips:
            raise BakeError(f"{source.name} has no poses")
        for frame, pose in clips[source.stem].items():
            job = Job(draw_frame, source, pose)
            plan.texture("world", f"{source.stem}_{frame}", job, family="clips")
