"""Packs rectangles into the smallest power-of-two page, by the MaxRects method."""

from .jobs import BakeError

MAX_PAGE_SIDE = 4096

# No one strategy always wins, and a second try is far cheaper than a page of twice the size.
_ORDERS = (lambda w, h: (max(w, h), min(w, h)), lambda w, h: (h, w), lambda w, h: (w * h, h),
           lambda w, h: (w, h))
_SCORES = (lambda x, y, spare_w, spare_h: (min(spare_w, spare_h), max(spare_w, spare_h), y, x),
           lambda x, y, spare_w, spare_h: (y, x),
           lambda x, y, spare_w, spare_h: (x, y))


def pack(sizes):
    """Takes {name: (width, height)}; returns the page's size and {name: (x, y)}."""
    area = sum(width * height for width, height in sizes.values())
    for page in _pages():
        if page[0] * page[1] < area:
            continue
        for order in _ORDERS:
            names = sorted(sizes, key=lambda name: (order(*sizes[name]), name), reverse=True)
            for score in _SCORES:
                places = _fill(page, names, sizes, score)
                if places is not None:
                    return page, places
    raise BakeError(f"the textures ({area} pixels) do not fit a page of {MAX_PAGE_SIDE} squared")


def _pages():
    """Every page, the smallest first, and among equals the squarest and then the widest."""
    sides = [1 << power for power in range(MAX_PAGE_SIDE.bit_length())]
    return sorted(((width, height) for width in sides for height in sides),
                  key=lambda page: (page[0] * page[1], max(page), page[1]))


def _fill(page, names, sizes, score):
    free = [(0, 0, *page)]  # The largest empty boxes (left, top, right, bottom); they overlap.
    places = {}
    for name in names:
        width, height = sizes[name]
        fits = [(left, top, right - left - width, bottom - top - height)
                for left, top, right, bottom in free
                if right - left >= width and bottom - top >= height]
        if not fits:
            return None
        x, y, _, _ = min(fits, key=lambda fit: score(*fit))
        places[name] = (x, y)
        free = _occupy(free, (x, y, x + width, y + height))
    return places


def _occupy(free, used):
    kept, pieces = [], set()
    for box in free:
        left, top, right, bottom = box
        if used[0] >= right or used[2] <= left or used[1] >= bottom or used[3] <= top:
            kept.append(box)
            continue
        around = ((left, top, used[0], bottom), (used[2], top, right, bottom),
                  (left, top, right, used[1]), (left, used[3], right, bottom))
        pieces.update(each for each in around if each[0] < each[2] and each[1] < each[3])
    rivals = kept + list(pieces)
    return kept + [piece for piece in sorted(pieces)
                   if not any(_swallows(rival, piece) for rival in rivals)]


def _swallows(outer, inner):
    return (outer[0] <= inner[0] and outer[1] <= inner[1] and outer[2] >= inner[2]
            and outer[3] >= inner[3] and outer != inner)
