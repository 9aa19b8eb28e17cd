# SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
# SPDX-License-Identifier: MIT
"""A second, independent computation of both programs' figures.

found's design value f and Kelvane's cracked section (neutral axis, I0, the
three stresses, their flooring and the verdict), with what a Run reads from the
window and which input it lays at fault, written from the formulas and the
programs' documented rules alone.

Every figure is computed twice, one operation at a time in the order its
formula groups it:

- in doubles, as the programs do, with each operation checked: a zero divisor,
  the square root of a negative number or a result beyond the double range
  fails the computation (Failure);
- exactly, in rational numbers (fractions.Fraction) from the decimals as typed,
  a square root held between two rationals whose distance lies far below one
  unit in the last place of a double; where such brackets cannot decide a
  comparison or a floor, the computation is done again with more bits.

Python's floats are IEEE doubles rounded to nearest, its square root is
correctly rounded, and a Fraction converts to the nearest double, so the double
path is the programs' arithmetic and the cube of the T-section is the correctly
rounded power.
"""

from fractions import Fraction
import math
import re
import sys

DOUBLE_MAX = Fraction(sys.float_info.max)


class Failure(Exception):
    """The computation fails at this operation."""


class Undecided(Exception):
    """The brackets of a square root are too wide to decide a comparison."""


# ---------------------------------------------------------------------------
# The two arithmetics. Each formula below is written once, against this small
# set of operations, and run in both.


class DoubleArithmetic:
    """IEEE doubles, each operation checked: beyond the double range it fails,
    unless `bounded` is false (found's f may leave the range, and the window
    says so)."""

    def __init__(self, bounded=True):
        self.bounded = bounded

    @staticmethod
    def number(value):
        """A typed decimal (its text) or a table constant, as the nearest double."""
        return float(value)

    def _checked(self, value):
        if self.bounded and (math.isinf(value) or math.isnan(value)):
            raise Failure
        return value

    def add(self, a, b):
        return self._checked(a + b)

    def sub(self, a, b):
        return self._checked(a - b)

    def mul(self, a, b):
        return self._checked(a * b)

    def div(self, a, b):
        if b == 0:
            raise Failure
        return self._checked(a / b)

    @staticmethod
    def neg(a):
        return -a

    @staticmethod
    def sqrt(a):
        if a < 0:
            raise Failure
        return math.sqrt(a)

    def cube(self, a):
        # The correctly rounded power: the exact cube, rounded once.
        try:
            return self._checked(float(Fraction(a) ** 3))
        except OverflowError:
            return self._checked(math.copysign(math.inf, a))

    @staticmethod
    def le(a, b):
        return a <= b

    @staticmethod
    def is_zero(a):
        return a == 0

    def floor_thousandths(self, v):
        # floor(v × 1000) / 1000; the floor of a double is a whole double, so
        # the integer converts back exactly, and a zero comes out as +0.
        scaled = self.mul(v, 1000.0)
        return float(math.floor(scaled)) / 1000.0


class Bracket:
    """A real number between two rationals; one rational when lo == hi."""

    __slots__ = ("lo", "hi")

    def __init__(self, lo, hi=None):
        self.lo = Fraction(lo)
        self.hi = self.lo if hi is None else Fraction(hi)

    @property
    def known(self):
        return self.lo == self.hi

    def __repr__(self):
        return f"Bracket({self.lo}, {self.hi})"


def _isqrt_fraction_bounds(q, bits):
    """Rationals lo <= √q <= hi, hi − lo about 2^-bits relative to √q (q > 0)."""
    num, den = q.numerator, q.denominator
    root_num, root_den = math.isqrt(num), math.isqrt(den)
    if root_num * root_num == num and root_den * root_den == den:
        root = Fraction(root_num, root_den)
        return root, root
    scale = bits - (num.bit_length() - den.bit_length()) // 2
    if scale >= 0:
        whole = (num << (2 * scale)) // den
        s = math.isqrt(whole)
        return Fraction(s, 1 << scale), Fraction(s + 1, 1 << scale)
    whole = num // (den << (-2 * scale))
    s = math.isqrt(whole)
    return Fraction(s << -scale), Fraction((s + 1) << -scale)


class ExactArithmetic:
    """Rationals, the square roots bracketed to `bits` bits; a value beyond the
    double range fails, as in the programs, unless `bounded` is false."""

    def __init__(self, bits, bounded=True):
        self.bits = bits
        self.bounded = bounded

    @staticmethod
    def number(value):
        return Bracket(Fraction(value))

    def _checked(self, b):
        if not self.bounded:
            return b
        if b.lo > DOUBLE_MAX or b.hi < -DOUBLE_MAX:
            raise Failure
        if b.hi > DOUBLE_MAX or b.lo < -DOUBLE_MAX:
            raise Undecided
        return b

    def add(self, a, b):
        return self._checked(Bracket(a.lo + b.lo, a.hi + b.hi))

    def sub(self, a, b):
        return self._checked(Bracket(a.lo - b.hi, a.hi - b.lo))

    def mul(self, a, b):
        products = (a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi)
        return self._checked(Bracket(min(products), max(products)))

    def div(self, a, b):
        if b.known and b.lo == 0:
            raise Failure
        if b.lo <= 0 <= b.hi:
            raise Undecided
        quotients = (a.lo / b.lo, a.lo / b.hi, a.hi / b.lo, a.hi / b.hi)
        return self._checked(Bracket(min(quotients), max(quotients)))

    @staticmethod
    def neg(a):
        return Bracket(-a.hi, -a.lo)

    def sqrt(self, a):
        if a.hi < 0:
            raise Failure
        if a.lo < 0:
            raise Undecided
        lo = _isqrt_fraction_bounds(a.lo, self.bits)[0] if a.lo > 0 else Fraction(0)
        hi = _isqrt_fraction_bounds(a.hi, self.bits)[1] if a.hi > 0 else Fraction(0)
        return Bracket(lo, hi)

    def cube(self, a):
        return self._checked(Bracket(a.lo ** 3, a.hi ** 3))

    @staticmethod
    def le(a, b):
        if a.hi <= b.lo:
            return True
        if a.lo > b.hi:
            return False
        raise Undecided

    @staticmethod
    def is_zero(a):
        if a.known:
            return a.lo == 0
        if a.lo > 0 or a.hi < 0:
            return False
        raise Undecided

    def floor_thousandths(self, v):
        lo, hi = math.floor(v.lo * 1000), math.floor(v.hi * 1000)
        if lo != hi:
            raise Undecided
        return Bracket(Fraction(lo, 1000))


def exactly(compute, *arguments, bounded=True):
    """Runs compute(arithmetic, ...) exactly, with more bits until it decides."""
    bits = 128
    while True:
        try:
            return compute(ExactArithmetic(bits, bounded), *arguments)
        except Undecided:
            if bits > 1 << 14:
                raise
            bits *= 2


# ---------------------------------------------------------------------------
# found: the design value of the bearing capacity.

# The design codes: d0 and the formula text; the soil classes: ηb and ηd under
# code 1 and code 2, as the window's labels show them.
DESIGN_CODES = {1: ("0.5", "f=fk+ηbγ(b-3)+ηdγ0(d-0.5)"), 2: ("1.5", "f=fk+ηbγ(b-3)+ηdγ0(d-1.5)")}
SOIL_CLASSES = {
    1: ("淤泥和淤泥质土fk<50kPa", ("0.0", "1.0"), ("0.0", "1.0")),
    2: ("淤泥和淤泥质土fk≥50kPa", ("0.0", "1.1"), ("0.0", "1.05")),
    3: ("人工填土，e(Il)≥0.85粘土", ("0.0", "1.1"), ("0.0", "1.05")),
    4: ("红粘土 aw>0.8", ("0.0", "1.2"), ("0.0", "1.2")),
    5: ("红粘土 aw≤0.8", ("0.15", "1.4"), ("0.15", "1.4")),
    6: ("e(Il)<0.85粘土", ("0.3", "1.6"), ("0.3", "1.5")),
    7: ("e<0.85,Sr≤0.5粉土", ("0.5", "2.2"), ("0.5", "2.0")),
    8: ("粉砂、细砂(不含很湿、饱和)", ("2.0", "3.0"), ("2.0", "2.5")),
    9: ("中砂、粗砂、砾砂和碎石土", ("3.0", "4.4"), ("3.0", "4.0")),
}
# No soil class chosen (after a change of code): the coefficients of class 1.
NO_SOIL_CLASS = ("0.0", "1.0")


def soil_coefficients(code, soil_class):
    """The texts of ηb and ηd of a class under a code; class 0 is none chosen."""
    if soil_class == 0:
        return NO_SOIL_CLASS
    return SOIL_CLASSES[soil_class][code]


def design_value(arithmetic, code, soil_class, gamma, gamma0, b, d, fk):
    """f and its working; the inputs are decimal texts, code 1 or 2, class 0 to 9.

    The width counts between 3 and 6 m only; the eight operations run in the
    order that fixes the last bit of f.
    """
    a = arithmetic
    eta_b_text, eta_d_text = soil_coefficients(code, soil_class)
    eta_b, eta_d = a.number(eta_b_text), a.number(eta_d_text)
    d0 = a.number(DESIGN_CODES[code][0])
    gamma, gamma0, b, d, fk = (a.number(v) for v in (gamma, gamma0, b, d, fk))
    three, six = a.number(3), a.number(6)
    if not a.le(three, b):
        limited = three
    elif not a.le(b, six):
        limited = six
    else:
        limited = b
    t1 = a.sub(d, d0)
    t2 = a.mul(gamma0, eta_d)
    t3 = a.mul(t1, t2)
    t4 = a.mul(gamma, eta_b)
    t5 = a.sub(limited, three)
    t6 = a.mul(t4, t5)
    t7 = a.add(t6, fk)
    f = a.add(t3, t7)
    return {
        "etaB": eta_b, "etaD": eta_d, "d0": d0, "b": limited,
        "t1": t1, "t2": t2, "t3": t3, "t4": t4, "t5": t5, "t6": t6, "t7": t7, "f": f,
    }


def design_value_both(code, soil_class, gamma, gamma0, b, d, fk):
    """f in doubles (which may leave the double range) and exactly."""
    arguments = (code, soil_class, gamma, gamma0, b, d, fk)
    return (design_value(DoubleArithmetic(bounded=False), *arguments),
            exactly(design_value, *arguments, bounded=False))


def round_decimal(value, decimals=1):
    """A value (a double's exact value, or a rational) to `decimals` decimals,
    rounded to nearest, a value half way rounded away from zero (四舍五入)."""
    scaled = abs(Fraction(value)) * 10 ** decimals
    whole = math.floor(scaled)
    if scaled - whole >= Fraction(1, 2):
        whole += 1
    rounded = Fraction(whole, 10 ** decimals)
    return -rounded if value < 0 else rounded


def format_fixed_zh(value, decimals=1):
    """formatFixed under the zh_CN locale: the double's exact value rounded to
    `decimals` decimals as round_decimal does, a ',' between groups of three
    digits, '-' before a negative value."""
    rounded = round_decimal(value, decimals)
    sign = "-" if rounded < 0 or (rounded == 0 and math.copysign(1, value) < 0) else ""
    units = abs(rounded) * 10 ** decimals
    whole, fraction = divmod(int(units), 10 ** decimals)
    text = f"{whole:,}"
    return sign + (f"{text}.{fraction:0{decimals}d}" if decimals else text)


# found's window: what the four typed boxes accept (the fifth, fk, counts a text
# that is no number as 0), under the zh_CN locale.
_PLAIN_NUMBER = re.compile(r"[ \t]*[+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)([eE][+-]?[0-9]+)?[ \t]*\Z")


def is_numeric_text(text):
    """A whole text that is one number, in ASCII, with blanks around it allowed;
    no group separators (a text that could read as two numbers is none)."""
    return bool(_PLAIN_NUMBER.match(text))


# The boxes a found case may type into, their messages and bounds.
FOUND_BOXES = {
    "dwidth": ("b", "基础宽应为数值且大于0！"),
    "depth": ("d", "基础埋深应为数值且大于最小埋深！"),
    "unitr": ("gamma", "IQ=20，需要补点智慧哟！"),
    "unitr0": ("gamma0", "要求一个>10的数！"),
    "fk": ("fk", None),
}
FOUND_DEFAULTS = {"gamma": "18", "gamma0": "20", "b": "2.0", "d": "1.5", "fk": "120"}
# The Tab key's cycle through found's window.
FOUND_TAB_ORDER = ("return", "exit", "fk", "dwidth", "depth", "Picture1", "f", "unitr", "unitr0",
                   "SelCode", "Company", "SelSubsoil")


def found_focus_after_tab(box, stayed):
    """Where Tab leaves the focus: in the box when its text was refused, else on
    the next control of the cycle."""
    if stayed:
        return box
    return FOUND_TAB_ORDER[(FOUND_TAB_ORDER.index(box) + 1) % len(FOUND_TAB_ORDER)]


def found_typed(code, soil_class, box, text):
    """found's window after the code and class are picked, then `text` typed into
    `box` and the focus sent on with Tab: the message shown (None for none),
    whether the focus stayed in the box, and the stored inputs f is shown for.
    """
    stored = dict(FOUND_DEFAULTS)
    d0 = Fraction(DESIGN_CODES[code][0])
    field, message = FOUND_BOXES[box]
    shown = None
    if box == "fk":
        stored["fk"] = text.strip() if is_numeric_text(text) else "0"
    elif not is_numeric_text(text):
        shown = message
    else:
        value = Fraction(text.strip())
        if box == "depth" and value < d0:
            shown = message
        elif box == "unitr" and value < 0:
            shown = message
        elif box == "unitr0" and value < 10:
            shown = message
        else:
            stored[field] = text.strip()
    return shown, shown is not None, stored


# ---------------------------------------------------------------------------
# Kelvane: the grades, what a Run reads, and the cracked section.

CONCRETE_GRADES = {"15号": (6500, 15), "20号": (9000, 10), "25号": (11000, 10),
                   "30号": (13000, 10), "40号": (17500, 8), "50号": (20000, 8)}
STEEL_GRADES = {"Ⅰ级": 135000, "Ⅱ级": 185000, "Ⅲ级": 210000, "5号": 160000}

# The nine boxes in the order a Run reads them, and in the order the Tab key
# visits them (the grade lists come before every box).
BOXES = ("h", "b", "hi", "bi", "agl", "agy", "bcl", "bcy", "mj")
TAB_ORDER = ("cbohnt", "cbogj", "agl", "agy", "bcl", "bcy", "h", "b", "hi", "bi", "mj", "cmdrun")
CONTROL = {"h": "txth", "b": "txtb", "hi": "txthi", "bi": "txtbi", "agl": "txtagl",
           "agy": "txtagy", "bcl": "txtbcl", "bcy": "txtbcy", "mj": "txtmj",
           "cbohnt": "cbohnt", "cbogj": "cbogj", "cmdrun": "cmdrun"}
USED = {"rectangular": ("h", "b", "agl", "agy", "bcl", "bcy", "mj"),
        "tee": ("h", "b", "hi", "bi", "agl", "bcl", "mj")}

_LEADING = re.compile(r" *([+-]?(?:[0-9]+(?:\.[0-9]*)?|\.[0-9]+)(?:[eE][+-]?[0-9]+)?)")


def leading_number(text):
    """The number at the start of a text as a decimal text: blanks skipped, '.'
    the decimal point, an exponent only where digits follow the e; None where
    the text begins with no number."""
    match = _LEADING.match(text)
    return match.group(1) if match else None


# What may cut a number: a comma, a blank (also the full-width ones and the
# no-break space).
_SEPARATORS = ",，  \u3000\u00a0"


def cut_by_separator(text):
    """Whether the number at the start of the text is cut by a separator with
    digits after it ("1,000", "1 000", "12,5"): such a text says no one number.
    A number that merely ends in a unit or a word ("20cm2", "0.3 m") is not."""
    match = _LEADING.match(text)
    if not match:
        return False
    rest = text[match.end():]
    after = rest.lstrip(_SEPARATORS)
    return len(after) < len(rest) and after[:1].isascii() and after[:1].isdigit()


def beyond_double_range(decimal):
    """Whether a decimal rounds to no finite double."""
    return math.isinf(float(decimal))


def read_boxes(kind, boxes):
    """The nine boxes as a Run reads them: a decimal text per box, and the boxes
    whose text gives the section no number (empty, blank, no number at its
    start, a number a separator cuts, beyond the double range) among those the
    kind uses. An empty compressive area or cover reads 0: no compressive
    steel. A box the kind does not use reads 0 where it holds no number or one
    beyond the range."""
    values, unreadable = {}, set()
    for box in BOXES:
        text = boxes[box]
        number = leading_number(text)
        used = box in USED[kind]
        if number is not None and (beyond_double_range(number) or
                                   (used and cut_by_separator(text))):
            number = None
        if number is None:
            if used and not (box in ("agy", "bcy") and text == ""):
                unreadable.add(box)
            number = "0"
        values[box] = number
    return values, unreadable


def run_faults(arithmetic, kind, concrete, values, unreadable):
    """The inputs a Run lays at fault before it computes (a set of names).

    - a box whose text gives no number (unreadable);
    - a used box with a negative number (−0 is no negative number);
    - for a tensile cover at or beyond the height (h0 <= 0), the cover and the
      height, when neither is negative;
    - for a compressive bar below the tensile steel (a rectangle with a
      compressive area above 0 and a' + a > h, in the units typed, where the
      tensile steel has room), its cover;
    - the concrete grade, when its name is no row of the table.
    """
    a = arithmetic
    faults = set(unreadable)
    number = {box: a.number(values[box]) for box in BOXES}
    zero = a.number(0)
    known = [box for box in USED[kind] if box not in unreadable]
    negative = {box for box in known if not a.le(zero, number[box])}
    faults |= negative
    if "h" in known and "bcl" in known and not {"h", "bcl"} & negative:
        h0 = a.sub(number["h"], a.div(number["bcl"], a.number(100)))
        if a.le(h0, zero):
            faults |= {"h", "bcl"}
    # The compressive bar is placed against the tensile steel only where that
    # has room (h0 > 0); without it, the cover and the height are at fault.
    if kind == "rectangular" and all(box in known for box in ("h", "agy", "bcl", "bcy")) \
            and not {"h", "bcl"} & faults:
        if not a.le(number["agy"], zero) and not a.le(
                a.add(number["bcy"], number["bcl"]), a.mul(number["h"], a.number(100))):
            faults.add("bcy")
    if concrete not in CONCRETE_GRADES:
        faults.add("cbohnt")
    return faults


def section_input(arithmetic, values, concrete, steel):
    """The section in computing units: areas / 10000, covers / 100, h0 = h − a."""
    a = arithmetic
    allow_concrete, mod_ratio = CONCRETE_GRADES.get(concrete, (0, 0))
    v = {box: a.number(values[box]) for box in BOXES}
    v["agl"] = a.div(v["agl"], a.number(10000))
    v["agy"] = a.div(v["agy"], a.number(10000))
    v["bcl"] = a.div(v["bcl"], a.number(100))
    v["bcy"] = a.div(v["bcy"], a.number(100))
    v["h0"] = a.sub(v["h"], v["bcl"])
    v["n"] = a.number(mod_ratio)
    v["allowConcrete"] = a.number(allow_concrete)
    v["allowSteel"] = a.number(STEEL_GRADES.get(steel, 0))
    return v


def cracked_section(arithmetic, kind, s, w):
    """Neutral axis, I0, the three stresses, floored, and the verdict: the working,
    written into the dict w (in the arithmetic's numbers) in the formulas'
    order, so that a computation that fails leaves what it reached."""
    a = arithmetic
    n, mj, h0 = s["n"], s["mj"], s["h0"]
    two, three, four = a.number(2), a.number(3), a.number(4)
    no_compressive_steel = kind == "rectangular" and a.is_zero(s["agy"])
    if kind == "rectangular":
        w["A"] = a.div(s["b"], two)
        w["B"] = a.add(a.mul(n, s["agy"]), a.mul(n, s["agl"]))
        w["C"] = a.sub(a.mul(a.mul(a.neg(n), s["agy"]), s["bcy"]), a.mul(a.mul(n, s["agl"]), h0))
    else:
        w["A"] = a.div(s["bi"], two)
        w["B"] = a.mul(n, s["agl"])
        w["C"] = a.mul(a.mul(a.neg(n), s["agl"]), h0)
    w["D"] = a.sub(a.mul(w["B"], w["B"]), a.mul(a.mul(four, w["A"]), w["C"]))
    w["firstX"] = a.div(a.div(a.add(a.neg(w["B"]), a.sqrt(w["D"])), two), w["A"])
    x = w["firstX"]
    zero = a.number(0)
    w["J"] = w["K"] = zero
    if kind == "rectangular":
        w["axis"] = "rectangular"
        w["I0Concrete"] = a.div(a.mul(a.mul(a.mul(s["b"], x), x), x), three)
        x_bcy = a.sub(x, s["bcy"])
        w["I0Second"] = a.mul(a.mul(a.mul(n, s["agy"]), x_bcy), x_bcy)
        h0_x = a.sub(h0, x)
        w["I0Steel"] = a.mul(a.mul(a.mul(n, s["agl"]), h0_x), h0_x)
        w["I0"] = a.add(a.add(w["I0Concrete"], w["I0Second"]), w["I0Steel"])
    elif a.le(x, s["hi"]):
        w["axis"] = "flange"
        w["I0Concrete"] = a.div(a.mul(s["bi"], a.cube(x)), three)
        w["I0Second"] = zero
        h0_x = a.sub(h0, x)
        w["I0Steel"] = a.mul(a.mul(n, s["agl"]), a.mul(h0_x, h0_x))
        w["I0"] = a.add(w["I0Concrete"], w["I0Steel"])
    else:
        w["axis"] = "web"
        overhang = a.sub(s["bi"], s["b"])
        w["J"] = a.div(a.add(a.mul(n, s["agl"]), a.mul(s["hi"], overhang)), s["b"])
        w["K"] = a.div(a.add(a.mul(a.mul(s["hi"], s["hi"]), overhang),
                             a.mul(a.mul(a.mul(two, n), s["agl"]), h0)), s["b"])
        w["JJK"] = a.add(a.mul(w["J"], w["J"]), w["K"])
        x = a.add(a.neg(w["J"]), a.sqrt(w["JJK"]))
        w["I0Concrete"] = a.div(a.mul(s["bi"], a.cube(x)), three)
        w["I0Second"] = a.div(a.mul(overhang, a.cube(a.sub(x, s["hi"]))), three)
        h0_x = a.sub(h0, x)
        w["I0Steel"] = a.mul(a.mul(n, s["agl"]), a.mul(h0_x, h0_x))
        w["I0"] = a.add(a.sub(w["I0Concrete"], w["I0Second"]), w["I0Steel"])
    w["x"] = x
    w["sigmaC"] = a.div(a.mul(mj, x), w["I0"])
    w["sigmaS"] = a.div(a.mul(a.mul(n, mj), a.sub(h0, x)), w["I0"])
    if kind == "rectangular" and not no_compressive_steel:
        w["sigmaSPrime"] = a.div(a.mul(a.mul(n, mj), a.sub(x, s["bcy"])), w["I0"])
    else:
        # A T-section counts no compressive steel, and a rectangle without
        # any has no compressive stress.
        w["sigmaSPrime"] = zero
    w["noCompressiveSteel"] = no_compressive_steel
    w["ysh"] = a.floor_thousandths(w["sigmaC"])
    w["ysgl"] = a.floor_thousandths(w["sigmaS"])
    w["ysgy"] = a.floor_thousandths(w["sigmaSPrime"])
    w["passed"] = (a.le(w["ysh"], s["allowConcrete"]) and a.le(w["ysgl"], s["allowSteel"])
                   and a.le(w["ysgy"], s["allowSteel"]))


def kelvane_run(arithmetic, kind, concrete, steel, values, unreadable):
    """One Run in one arithmetic: ("failed", faults) or ("computed", input, working).

    A Run that fails in its arithmetic with no input at fault lays it at a width
    of 0 that the computation divides by: a rectangle's width, a T-section's
    flange width, and its rib width once the axis lies in the web.
    """
    a = arithmetic
    faults = run_faults(a, kind, concrete, values, unreadable)
    if faults:
        return ("failed", faults)
    working = {}
    try:
        s = section_input(a, values, concrete, steel)
        cracked_section(a, kind, s, working)
        return ("computed", s, working)
    except Failure:
        zero_width = {box for box in ("b", "bi") if a.is_zero(a.number(values[box]))}
        if kind == "rectangular" and "b" in zero_width:
            return ("failed", {"b"})
        if kind == "tee" and "bi" in zero_width:
            return ("failed", {"bi"})
        if kind == "tee" and "b" in zero_width and working.get("axis") == "web":
            return ("failed", {"b"})
        return ("failed", set())


def kelvane_both(kind, concrete, steel, boxes):
    """A Run in doubles and exactly, from the texts of the window."""
    values, unreadable = read_boxes(kind, boxes)
    double = kelvane_run(DoubleArithmetic(), kind, concrete, steel, values, unreadable)
    exact = exactly(kelvane_run, kind, concrete, steel, values, unreadable)
    return values, double, exact


def focus_after(faults):
    """The control that takes the focus after a failed Run: the first input at
    fault in tab order, else the Run button that was pressed."""
    for name in TAB_ORDER:
        if name in faults:
            return CONTROL[name]
    return "cmdrun"


def format_general(value):
    """formatGeneral: 15 significant digits, a blank before a value that is not
    negative, a '-' before one that is, no zero before the point below 1 in
    magnitude, no trailing zeros, E notation from 1E+15 up and below 1E-15."""
    if value == 0:
        return " 0"
    sign = "-" if value < 0 else " "
    digits = f"{abs(value):.14e}"
    mantissa, exponent = digits.split("e")
    exponent = int(exponent)
    mantissa = mantissa.replace(".", "").rstrip("0") or "0"
    if exponent >= 15 or exponent < -15:
        text = mantissa[0] + ("." + mantissa[1:] if len(mantissa) > 1 else "")
        return f"{sign}{text}E{'+' if exponent >= 0 else '-'}{abs(exponent):02d}"
    if exponent >= 0:
        whole = mantissa[: exponent + 1].ljust(exponent + 1, "0")
        fraction = mantissa[exponent + 1:]
        return sign + whole + ("." + fraction if fraction else "")
    return sign + "." + "0" * (-exponent - 1) + mantissa
