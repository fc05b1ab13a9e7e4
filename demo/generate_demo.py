#!/usr/bin/env python3
"""Generate the demo instrument image of a KR3950GN (gamma-neutron) instrument.

The image is the instrument's whole root folder: settings files and their
factory copies, a year and a half of day logs with attached spectra, sounds
and images, saved spectra, firmware files and the nuclides library.  It is
bundled with the program and used by the instrument emulator and the tests.

Usage:
    python3 demo/generate_demo.py                 # demo/instrument + resources/material.dat
    python3 demo/generate_demo.py --out DIR       # image into DIR only
    python3 demo/generate_demo.py --out DIR --material FILE

The output is byte-for-byte reproducible: every random value comes from
generators seeded with fixed values, no clock is read, and files are written
in sorted order.  DIR must be empty, missing, or hold an earlier image
(SETTINGS.XML and HISTORY/ at its top), which is then replaced.

Python 3 standard library only.
"""

import argparse
import math
import os
import random
import shutil
import struct
import sys
import zlib

SEED = 3950

MODEL = "KR3950GN"
INSTRUMENT_ID = "100234"
OWNER = "Port Authority, St. John's"
GAMMA_SERIAL = "70412"
NEUTRON_SERIAL = "31187"

# Energy calibration of the CsI channel: E = A + B*ch + C*ch^2 keV.
CAL_A, CAL_B, CAL_C = -3.52, 2.9127, 0.000118
CHANNELS = 1024

MONTHS = ["JAN", "FEB", "MAR", "APR", "MAY", "JUN",
          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"]
DAYS_IN_MONTH = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]

# Where the instrument usually works (harbour area) and one trip abroad.
HOME = (59.881520, 30.207340)
TRIP = (38.704110, -9.163850)


def rng_for(*parts):
    """A generator of its own for each object, so that adding one object
    does not change the bytes of all the others."""
    return random.Random(":".join(str(p) for p in (SEED,) + parts))


# ---------------------------------------------------------------------------
# Day log lines
# ---------------------------------------------------------------------------

def crc8_maxim(data):
    """Dallas/Maxim 1-Wire CRC-8: reflected polynomial 0x8C, initial value 0."""
    crc = 0
    for byte in data:
        value = (byte ^ crc) & 0xFF
        for _ in range(8):
            if value & 1:
                value = (value >> 1) ^ 0x8C
            else:
                value >>= 1
        crc = value
    return crc


def line_checksum(body):
    """Checksum of a log line: CRC-8 over every character from the second one
    up to (not including) the "*" that ends field 12."""
    return crc8_maxim(body[1:].encode("ascii"))


def fmt_time(seconds):
    return "%02d:%02d:%02d" % (seconds // 3600, seconds // 60 % 60, seconds % 60)


def fmt_dose(v):
    if v is None:
        return ""
    if isinstance(v, str):
        return v
    return "%.2f" % v


def fmt_cps(v):
    if v is None:
        return ""
    if isinstance(v, str):
        return v
    return "%d" % v


def fmt_neutron(v):
    if v is None:
        return ""
    if isinstance(v, str):
        return v
    return "%.2f" % v


def fmt_coord(v):
    return "" if v is None else "%.6f" % v


class Event:
    """One log line.  Attachments are Spectrum/Sound/Image objects (or
    Missing for a name the instrument logged but whose file is gone)."""

    def __init__(self, t, code, dose=None, cps=None, neutron=None, info="",
                 pos=None, sp1=None, sp2=None, snd=None, img=None):
        self.t = t
        self.code = code
        self.dose = dose
        self.cps = cps
        self.neutron = neutron
        self.info = info
        self.pos = pos
        self.sp1, self.sp2, self.snd, self.img = sp1, sp2, snd, img
        self.bad_crc = False

    def text(self):
        lat, lon = self.pos if self.pos else (None, None)
        names = [a.name if a else "" for a in (self.sp1, self.sp2, self.snd, self.img)]
        for n in names:
            assert len(n) <= 11, n
        assert len(self.info) <= 11
        body = ",".join([fmt_time(self.t), self.code, fmt_dose(self.dose),
                         fmt_cps(self.cps), fmt_neutron(self.neutron), self.info,
                         fmt_coord(lat), fmt_coord(lon)] + names)
        crc = line_checksum(body)
        if self.bad_crc:
            crc ^= 0x5A
        return "%s*%02X" % (body, crc)


def hms(text):
    h, m, s = (int(x) for x in text.split(":"))
    return h * 3600 + m * 60 + s


# ---------------------------------------------------------------------------
# Attachments
# ---------------------------------------------------------------------------

class Missing:
    """A name written into the log whose file the instrument no longer has."""

    def __init__(self, name):
        self.name = name

    def files(self, folder, event, day):
        return []


class Sound:
    def __init__(self, name, tone):
        self.name = name
        self.tone = tone

    def files(self, folder, event, day):
        return [(folder + self.name + ".wav", make_wav(self.tone))]


class Image:
    def __init__(self, name):
        self.name = name

    def files(self, folder, event, day):
        return [(folder + self.name + ".bmp", make_bmp(self.name))]


class Spectrum:
    """A spectrum accumulated at an event; `sources` names entries of SOURCES
    with a strength factor."""

    def __init__(self, name, sources, real_time=60.0, **options):
        self.name = name
        self.sources = sources
        self.real_time = real_time
        self.options = options

    def files(self, folder, event, day):
        year, month, mday = day
        start = event.t - int(self.real_time)
        if start < 0:
            start = 0
        params = dict(self.options)
        params.setdefault("pos", event.pos)
        params.setdefault("dose", event.dose if not isinstance(event.dose, str) else None)
        params.setdefault("cps", event.cps if not isinstance(event.cps, str) else None)
        params.setdefault("neutron", event.neutron if not isinstance(event.neutron, str) else None)
        xml = make_n42(self.name, (year, month, mday, start), self.real_time,
                       self.sources, **params)
        return [(folder + self.name + ".xml", xml)]


# ---------------------------------------------------------------------------
# WAV and BMP
# ---------------------------------------------------------------------------

TONES = {
    # name: (frequency Hz, second frequency Hz or 0)
    "alarm": (2000, 2600),
    "neutron": (1400, 0),
    "threshold": (1000, 0),
    "voice": (440, 660),
    "save": (1800, 0),
}


def make_wav(tone):
    """0.3 s, 8 kHz, 8-bit unsigned PCM, mono."""
    rate, count = 8000, 2400
    f1, f2 = TONES[tone]
    samples = bytearray()
    for i in range(count):
        t = i / rate
        f = f1 if (f2 == 0 or (i // 400) % 2 == 0) else f2
        envelope = min(1.0, i / 160.0, (count - i) / 160.0)
        v = 128 + int(round(96 * envelope * math.sin(2 * math.pi * f * t)))
        samples.append(max(0, min(255, v)))
    header = b"RIFF" + struct.pack("<I", 36 + len(samples)) + b"WAVE"
    fmt = b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate, 1, 8)
    data = b"data" + struct.pack("<I", len(samples))
    return header + fmt + data + bytes(samples)


def make_bmp(name):
    """32x24, 24 bits per pixel, bottom-up rows of 96 bytes (no padding
    needed): a sky and ground scene with a coloured marker, varied by name."""
    w, h = 32, 24
    r = rng_for("bmp", name)
    mx, my = r.randint(6, 25), r.randint(5, 14)
    hue = r.choice([(220, 40, 40), (240, 200, 30), (200, 60, 200), (250, 120, 20)])
    rows = []
    for y in range(h):           # y counted from the top
        row = bytearray()
        for x in range(w):
            if y < 9:
                rgb = (110 + 3 * y, 160 + 4 * y, 235)
            else:
                rgb = (90 + 2 * (y - 9), 100 + (x * 3) % 20, 70)
            if (x - mx) ** 2 + (y - my) ** 2 <= 9:
                rgb = hue
            row += bytes((rgb[2], rgb[1], rgb[0]))
        rows.append(bytes(row))
    pixels = b"".join(reversed(rows))
    file_header = b"BM" + struct.pack("<IHHI", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return file_header + info + pixels


# ---------------------------------------------------------------------------
# Gamma spectra (N42.42)
# ---------------------------------------------------------------------------

SOURCES = {
    # name: (lines (keV, emission probability), nuclide results)
    "Cs-137": ([(661.66, 0.851), (32.06, 0.058)], [("Cs-137", "Industrial", "High")]),
    "Co-60": ([(1173.23, 0.9985), (1332.49, 0.9998)], [("Co-60", "Industrial", "High")]),
    "Am-241": ([(59.54, 0.359), (26.34, 0.024)], [("Am-241", "Industrial", "High")]),
    "Ba-133": ([(81.00, 0.329), (276.40, 0.072), (302.85, 0.183), (356.01, 0.621),
                (383.85, 0.089)], [("Ba-133", "Industrial", "Medium")]),
    "I-131": ([(284.31, 0.061), (364.49, 0.815), (636.99, 0.0716), (722.91, 0.0177)],
              [("I-131", "Medical", "High")]),
    "Tc-99m": ([(140.51, 0.89)], [("Tc-99m", "Medical", "Medium")]),
    "Ra-226": ([(186.21, 0.036), (241.99, 0.073), (295.22, 0.184), (351.93, 0.356),
                (609.31, 0.455), (768.36, 0.049), (1120.29, 0.149), (1238.11, 0.058),
                (1764.49, 0.153)], [("Ra-226", "NORM", "Medium")]),
    "Th-232": ([(238.63, 0.436), (338.32, 0.113), (583.19, 0.306), (727.33, 0.066),
                (911.20, 0.258), (968.97, 0.158), (2614.51, 0.359)],
               [("Th-232", "NORM", "Low"), ("K-40", "NORM", "Low")]),
    "Eu-152": ([(121.78, 0.285), (244.70, 0.0755), (344.28, 0.266), (778.90, 0.129),
                (964.08, 0.145), (1112.08, 0.137), (1408.01, 0.209)],
               [("Eu-152", "Industrial", "High")]),
    "U-235": ([(143.76, 0.110), (163.36, 0.051), (185.72, 0.572), (205.31, 0.050)],
              [("U-235", "SNM", "Medium")]),
}

# Natural background lines seen by the detector (keV, counts per second).
BACKGROUND_LINES = [(351.93, 0.25), (609.31, 0.35), (1460.82, 0.55),
                    (1764.49, 0.10), (2614.51, 0.18)]


def energy(ch, cal):
    a, b, c = cal
    return a + b * ch + c * ch * ch


def fwhm_kev(e):
    """CsI(Tl) resolution: about 7.5 % at 662 keV."""
    return math.sqrt(4.0 + 3.7 * e)


def peak_efficiency(e):
    return 1.0 if e <= 120.0 else (120.0 / e) ** 1.1


def compton_ratio(e):
    return 0.4 * e / 150.0 if e < 150.0 else 3.0 * (e / 662.0) ** 0.6


def background_density(e):
    """Continuum of the natural background, counts / s / keV."""
    return 0.25 * math.exp(-e / 110.0) + 0.03 * math.exp(-e / 650.0) + 0.002


def gauss_density(e, e0, sigma):
    return math.exp(-0.5 * ((e - e0) / sigma) ** 2) / (sigma * math.sqrt(2 * math.pi))


def line_density(e, e0, rate):
    """Photopeak, Compton continuum with a smeared edge, backscatter peak."""
    sigma = fwhm_kev(e0) / 2.3548
    d = rate * gauss_density(e, e0, sigma)
    eb = e0 / (1.0 + 2.0 * e0 / 511.0)     # backscattered photon
    ec = e0 - eb                            # Compton edge
    if ec > 5.0:
        sc = fwhm_kev(ec) / 2.3548
        shape = 0.6 + 0.8 * (min(e, ec) / ec) ** 2
        d += rate * compton_ratio(e0) / ec * shape / 0.87 * 0.5 * math.erfc((e - ec) / (math.sqrt(2) * sc))
        if e0 > 250.0:
            d += rate * 0.06 * gauss_density(e, eb, fwhm_kev(eb) / 2.3548 * 1.6)
    return d


def poisson(r, lam):
    if lam <= 0.0:
        return 0
    if lam < 30.0:
        limit, k, p = math.exp(-lam), 0, 1.0
        while True:
            p *= r.random()
            if p <= limit:
                return k
            k += 1
    return max(0, int(round(r.gauss(lam, math.sqrt(lam)))))


def channel_rates(lines, cal, with_background):
    """Expected counts per second in every channel."""
    rates = []
    for ch in range(CHANNELS):
        e = energy(ch, cal)
        if e <= 3.0:
            rates.append(0.0)
            continue
        width = energy(ch + 0.5, cal) - energy(ch - 0.5, cal)
        density = background_density(e) if with_background else 0.0
        for e0, rate in lines:
            density += line_density(e, e0, rate)
        threshold = 1.0 / (1.0 + math.exp(-(e - 22.0) / 3.0))
        rates.append(density * width * threshold)
    return rates


def simulate_counts(r, live, sources, cal, target_cps=None):
    """Counts of a spectrum; with target_cps the source strengths are scaled
    so that the whole spectrum has that count rate."""
    bkg = channel_rates(BACKGROUND_LINES, cal, True)
    lines = []
    for name, strength in sources:
        for e0, p in SOURCES[name][0]:
            lines.append((e0, strength * p * peak_efficiency(e0)))
    src = channel_rates(lines, cal, False) if lines else [0.0] * CHANNELS
    k = 1.0
    if target_cps is not None and sum(src) > 0.0:
        k = max(0.05, (target_cps - sum(bkg)) / sum(src))
    return [poisson(r, (b + k * s) * live) for b, s in zip(bkg, src)]


def iso_time(year, month, day, seconds, style):
    base = "%04d-%02d-%02dT%s" % (year, month, day, fmt_time(seconds))
    if style == 1:
        return base + ".00"
    if style == 2:
        return base + ".00+03:00"
    return base


def make_n42(name, start, real_time, sources, pos=None, dose=None, cps=None,
             neutron=None, temperature=None, fwhm="points", efficiency=False,
             dose_data=True,
             units="uSv/h", version=None, time_style=0, duration_style="PT",
             nuclides=None, location="Harbour, berth 12"):
    """One N42.42 instrument data file as the instrument writes it."""
    year, month, day, start_s = start
    r = rng_for("spectrum", name)
    drift = r.uniform(-0.004, 0.004)
    cal = (CAL_A + r.uniform(-0.4, 0.4), CAL_B * (1.0 + drift), CAL_C)
    total_rate = cps if cps is not None else 55.0 + sum(s for _, s in sources) * 2.0
    live = real_time * (1.0 - total_rate * 4.0e-6)
    counts = simulate_counts(r, live, sources, cal, cps)
    if version is None:
        version = " v3.12" if year >= 2010 else " v3.07"
    if temperature is None:
        # instrument carried outdoors: follows the season
        doy = sum(DAYS_IN_MONTH[:month - 1]) + day
        t = 8.0 - 15.0 * math.cos(2 * math.pi * (doy - 20) / 365.0) + r.uniform(-3.0, 3.0)
        temperature = ("%.1f" % t) if r.random() < 0.5 else ("%d" % round(t))
    if nuclides is None:
        nuclides = []
        for src, _ in sources:
            for n in SOURCES[src][1]:
                if n not in nuclides:
                    nuclides.append(n)
    if dose is None:
        dose = 0.10 + sum(s for _, s in sources) * 0.004
    if cps is None:
        cps = int(round(sum(counts) / live))

    def dur(v):
        return ("PT%.2fS" % v) if duration_style == "PT" else ("%.2f" % v)

    out = []
    w = out.append
    w('<?xml version="1.0" encoding="UTF-8"?>')
    w('<N42InstrumentData xmlns="http://physics.nist.gov/Divisions/Div846/Gp4/ANSIN4242/2005/ANSIN4242"'
      ' xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">')
    w('  <Measurement UUID="%08X-3950-4A1B-8C2D-%012X">' % (zlib.crc32(name.encode()), year * 100000000 + month * 1000000 + day * 10000 + start_s))
    w('    <InstrumentInformation>')
    w('      <InstrumentType>Spectrometer</InstrumentType>')
    w('      <InstrumentModel>%s</InstrumentModel>' % MODEL)
    w('      <InstrumentID>%s</InstrumentID>' % INSTRUMENT_ID)
    w('      <InstrumentVersion>%s</InstrumentVersion>' % version)
    w('    </InstrumentInformation>')
    if pos is not None:
        w('    <MeasuredItemInformation>')
        w('      <MeasurementLocation>')
        w('        <MeasurementLocationName>%s</MeasurementLocationName>' % location)
        w('        <Coordinates>%.6f %.6f %d</Coordinates>' % (pos[0], pos[1], 4 + r.randint(0, 20)))
        w('      </MeasurementLocation>')
        w('    </MeasuredItemInformation>')
    if dose_data:
        w('    <CountDoseData DetectorType="Gamma">')
        w('      <StartTime>%s</StartTime>' % iso_time(year, month, day, start_s, time_style))
        w('      <SampleRealTime>%s</SampleRealTime>' % dur(real_time))
        if units.upper().startswith("UR"):
            w('      <DoseRate Units="%s">%d</DoseRate>' % (units, int(dose * 100)))
        else:
            w('      <DoseRate Units="%s">%.2f</DoseRate>' % (units, dose))
        w('      <CountRate Units="cps">%d</CountRate>' % cps)
        w('    </CountDoseData>')
        w('    <CountDoseData DetectorType="Neutron">')
        w('      <CountRate Units="cps">%.2f</CountRate>' % (neutron if neutron is not None else 0.25))
        w('    </CountDoseData>')
    w('    <Spectrum Type="PHA" DetectorType="Gamma">')
    w('      <StartTime>%s</StartTime>' % iso_time(year, month, day, start_s, time_style))
    w('      <RealTime>%s</RealTime>' % dur(real_time))
    w('      <LiveTime>%s</LiveTime>' % dur(live))
    w('      <Temperature>%s</Temperature>' % temperature)
    w('      <Calibration Type="Energy" EnergyUnits="keV">')
    w('        <Equation Model="Polynomial" Form="E = Term0 + Term1*Ch + Term2*Ch^2">')
    w('          <Coefficients>%.2f %.4f %.7f</Coefficients>' % cal)
    w('        </Equation>')
    w('      </Calibration>')
    if fwhm == "points":
        w('      <Calibration Type="FWHM" FWHMUnits="keV">')
        w('        <ArrayXY>')
        for e0 in (59.54, 121.78, 661.66, 1332.49):
            w('          <Point2D>')
            w('            <X>%.2f 0</X>' % e0)
            w('            <Y>%.2f 0.5</Y>' % fwhm_kev(e0))
            w('          </Point2D>')
        w('        </ArrayXY>')
        w('      </Calibration>')
    else:
        # linear form FWHM = c0 + c1*E fitted between 122 and 1332 keV
        c1 = (fwhm_kev(1332.49) - fwhm_kev(121.78)) / (1332.49 - 121.78)
        c0 = fwhm_kev(121.78) - c1 * 121.78
        w('      <Calibration Type="FWHM" FWHMUnits="keV">')
        w('        <Equation Model="Polynomial" Form="FWHM = Term0 + Term1*E">')
        w('          <Coefficients>%.3f %.5f</Coefficients>' % (c0, c1))
        w('        </Equation>')
        w('      </Calibration>')
    if efficiency:
        w('      <Calibration Type="AbsoluteEfficiency">')
        w('        <ArrayXY>')
        for e0 in (59.54, 121.78, 344.28, 661.66, 1173.23, 1408.01):
            eff = 0.0312 * peak_efficiency(e0)
            w('          <Point2D>')
            w('            <X>%.2f 0</X>' % e0)
            w('            <Y>%.5f %.5f</Y>' % (eff, eff * 0.05))
            w('          </Point2D>')
        w('        </ArrayXY>')
        w('      </Calibration>')
    body = "\n".join(" ".join("%d" % c for c in counts[i:i + 16]) for i in range(0, CHANNELS, 16))
    w('      <ChannelData Compression="None">%s</ChannelData>' % body)
    w('    </Spectrum>')
    if nuclides:
        w('    <AnalysisResults>')
        w('      <NuclideAnalysis>')
        for n_name, n_type, n_conf in nuclides:
            w('        <Nuclide>')
            w('          <NuclideName>%s</NuclideName>' % n_name)
            w('          <NuclideType>%s</NuclideType>' % n_type)
            w('          <NuclideIDConfidenceDescription>%s</NuclideIDConfidenceDescription>' % n_conf)
            w('        </Nuclide>')
        w('      </NuclideAnalysis>')
        w('    </AnalysisResults>')
    w('  </Measurement>')
    w('</N42InstrumentData>')
    return ("\n".join(out) + "\n").encode("utf-8")


# ---------------------------------------------------------------------------
# Day logs
# ---------------------------------------------------------------------------

def day_tag(day):
    year, month, mday = day
    return "%02d%02d%02d" % (year % 100, month, mday)


def day_file_name(day):
    year, month, mday = day
    return "%02d%s%02d.LOG" % (mday, MONTHS[month - 1], year % 100)


class DayBuilder:
    """Collects the events of one day and hands out attachment names."""

    def __init__(self, day):
        self.day = day
        self.events = []
        self.seq = 0

    def name(self, prefix):
        self.seq += 1
        return "%s%s_%02d" % (prefix, day_tag(self.day), self.seq)

    def add(self, *args, **kwargs):
        e = Event(*args, **kwargs)
        self.events.append(e)
        return e


def bkg_values(r, pos=None, dose=None, neutron=True):
    d = dose if dose is not None else r.uniform(0.08, 0.16)
    cps = int(round(d * 420 + r.gauss(0, 4)))
    n = round(r.uniform(0.05, 0.6), 2) if neutron else None
    return dict(dose=round(d, 2), cps=cps, neutron=n, pos=pos)


def walk(r, pos, step=0.0004):
    if pos is None:
        return None
    return (pos[0] + r.uniform(-step, step), pos[1] + r.uniform(-step, step) * 2)


ALARM_SOURCES = ["Cs-137", "Co-60", "Am-241", "Ba-133", "I-131", "Tc-99m",
                 "Ra-226", "Th-232", "Eu-152", "U-235"]


class Budget:
    """Caps the number of attachment files of the generated days."""

    def __init__(self, spectra, sounds, images):
        self.spectra, self.sounds, self.images = spectra, sounds, images

    def take(self, kind, r, chance):
        left = getattr(self, kind)
        if left > 0 and r.random() < chance:
            setattr(self, kind, left - 1)
            return True
        return False


def gamma_cluster(b, r, t, pos, budget):
    """A source passing by: first threshold, gamma alarm, sometimes the second
    threshold and a saved spectrum."""
    src = r.choice(ALARM_SOURCES)
    peak = r.uniform(0.35, 6.0)
    b.add(t, "a", dose=round(r.uniform(0.31, 0.45), 2), cps=int(r.uniform(140, 200)),
          neutron=None, pos=pos)
    t += r.randint(3, 20)
    sp = snd = img = None
    if budget.take("spectra", r, 0.3):
        sp = Spectrum(b.name("SP"), [(src, peak * 40)], real_time=float(r.choice([30, 60, 120])))
    if budget.take("sounds", r, 0.35):
        snd = Sound(b.name("SN"), "alarm")
    if budget.take("images", r, 0.15):
        img = Image(b.name("IM"))
    b.add(t, "G", dose=round(peak, 2), cps=int(peak * 420), pos=pos, sp1=sp, snd=snd, img=img)
    if peak > 1.2:
        t += r.randint(1, 6)
        b.add(t, "A", dose=round(peak * 1.05, 2), cps=int(peak * 440), pos=pos)
    if budget.take("spectra", r, 0.15):
        t += r.randint(60, 200)
        b.add(t, "U", dose=round(peak * 0.8, 2), cps=int(peak * 330), pos=pos,
              sp1=Spectrum(b.name("SP"), [(src, peak * 30)], real_time=120.0, efficiency=True))
    return t


def neutron_cluster(b, r, t, pos, budget):
    n = round(r.uniform(6.0, 30.0), 2)
    snd = Sound(b.name("SN"), "neutron") if budget.take("sounds", r, 0.5) else None
    b.add(t, "N", dose=round(r.uniform(0.1, 0.2), 2), cps=int(r.uniform(40, 80)),
          neutron=n, pos=pos, snd=snd)
    return t


ERROR_INFOS = ["01", "02", "03", "04", "01 04", "E07"]


def simulate_day(day, profile, budget):
    r = rng_for("day", day_tag(day))
    b = DayBuilder(day)
    t = r.randint(7 * 3600 + 1800, 9 * 3600 + 600)
    if profile == "trip":
        gps, pos = "all", TRIP
    else:
        gps = r.choice(["none", "all", "all", "late"]) if profile != "survey" else "all"
        pos = (HOME[0] + r.uniform(-0.01, 0.01), HOME[1] + r.uniform(-0.02, 0.02))
    b.add(t, "O")
    if r.random() < 0.3:
        t += r.randint(20, 90)
        b.add(t, "C")
    have_gps = gps == "all"
    if have_gps:
        t += r.randint(5, 30)
        b.add(t, "Q")
    if profile == "survey":
        interval, length = 60, r.randint(4 * 3600, 7 * 3600 + 1800)
    elif profile == "office":
        interval, length = r.choice([1800, 2700, 3600]), r.randint(3600, 3 * 3600)
    else:
        interval, length = r.choice([600, 900, 1200]), r.randint(3 * 3600, 8 * 3600)
    end = t + length
    q_time = t + length // 3 if gps == "late" else None
    pc_time = t + length // 2 if (profile == "office" or r.random() < 0.15) else None
    error_left = 1 if r.random() < 0.12 else 0
    low_batt = r.random() < 0.2
    t += r.randint(60, interval)
    while t < end:
        if q_time is not None and t >= q_time:
            b.add(t, "Q")
            have_gps, q_time = True, None
            t += r.randint(20, 60)
        if pc_time is not None and t >= pc_time:
            b.add(t, "T")
            t += r.randint(30, 240)
            if r.random() < 0.6:
                b.add(t, "S")
                t += r.randint(5, 40)
            b.add(t, "D")
            pc_time = None
            t += r.randint(30, 120)
        pos = walk(r, pos, 0.0003 if profile == "survey" else 0.001)
        here = pos if have_gps else None
        x = r.random()
        if x < (0.008 if profile == "survey" else 0.035):
            t = gamma_cluster(b, r, t, here, budget)
        elif x < (0.011 if profile == "survey" else 0.045):
            t = neutron_cluster(b, r, t, here, budget)
        elif error_left and x < 0.1:
            b.add(t, "E", info=r.choice(ERROR_INFOS), pos=here)
            error_left = 0
        else:
            v = bkg_values(r, here, neutron=r.random() > 0.05)
            b.add(t, "B", **v)
        t += interval + r.randint(-interval // 10, interval // 10)
    if low_batt:
        b.add(end - r.randint(300, 900), "V")
    b.add(end + r.randint(30, 300), "X")
    b.events.sort(key=lambda e: e.t)
    return b


def day_30dec09():
    """A busy day at the harbour with every kind of alarm and attachment."""
    d = (2009, 12, 30)
    b = DayBuilder(d)
    p = lambda i: (HOME[0] + 0.0011 * i, HOME[1] - 0.0007 * i)
    b.add(hms("08:02:11"), "O")
    b.add(hms("08:02:40"), "C")
    b.add(hms("08:03:05"), "Q")
    b.add(hms("08:05:00"), "B", dose=0.11, cps=47, neutron=0.21, pos=p(0))
    b.add(hms("08:15:00"), "B", dose=0.12, cps=51, neutron=0.18, pos=p(1))
    b.add(hms("08:21:37"), "a", dose=0.34, cps=152, pos=p(2), snd=Sound("SN091230_01", "threshold"))
    b.add(hms("08:21:52"), "G", dose=2.47, cps=1104, pos=p(2),
          sp1=Spectrum("SP091230_01", [("Cs-137", 95.0)], real_time=60.0, efficiency=True),
          snd=Sound("SN091230_02", "alarm"), img=Image("IM091230_01"))
    b.add(hms("08:22:30"), "A", dose=1.86, cps=820, pos=p(2), snd=Sound("SN091230_03", "threshold"))
    b.add(hms("08:25:40"), "U", dose=1.21, cps=530, pos=p(2),
          sp1=Spectrum("SP091230_02", [("Cs-137", 60.0)], real_time=180.0, efficiency=True),
          snd=Sound("SN091230_04", "voice"), img=Image("IM091230_02"))
    b.add(hms("08:30:00"), "B", dose=0.13, cps=55, neutron=0.24, pos=p(3))
    b.add(hms("08:40:12"), "N", dose=0.14, cps=58, neutron=12.40, pos=p(4),
          snd=Sound("SN091230_05", "neutron"))
    b.add(hms("08:41:00"), "G", dose="OL", cps="OL", pos=p(4), sp1=Missing("SP091230_03"),
          snd=Sound("SN091230_06", "alarm"))
    b.add(hms("08:41:02"), "A", dose="OL", cps="OL", pos=p(4))
    b.add(hms("08:41:30"), "N", neutron="OL", pos=p(4))
    b.add(hms("08:45:00"), "B", dose=0.15, cps=62, neutron=0.33, pos=p(5))
    b.add(hms("09:00:00"), "B", dose=0.12, cps=50, neutron=None, pos=p(6))
    b.add(hms("09:10:04"), "E", info="02", pos=p(6))
    b.add(hms("09:10:31"), "E", info="01 04", pos=p(6))
    b.add(hms("09:15:00"), "B", neutron=0.19, pos=p(7))
    b.add(hms("09:30:00"), "B", dose=0.10, cps=44, neutron=0.22)
    b.add(hms("09:45:00"), "B", dose=0.11, cps=46, neutron=0.27)
    b.add(hms("10:02:18"), "T")
    b.add(hms("10:04:51"), "S")
    b.add(hms("10:05:10"), "D")
    b.add(hms("10:15:00"), "B", dose=0.09, cps=41, neutron=0.16)
    b.add(hms("11:20:45"), "G", dose=0.52, cps=236,
          sp1=Spectrum("SP091230_04", [("Th-232", 18.0)], real_time=120.0, fwhm="poly",
                       units="uR/h", temperature="-3"),
          sp2=Spectrum("SP091230_05", [("Th-232", 22.0), ("Ra-226", 10.0)], real_time=120.0,
                       temperature="-3.4"),
          img=Missing("IM091230_03"))
    b.add(hms("11:30:00"), "B", dose=0.12, cps=52, neutron=0.30)
    b.add(hms("12:31:09"), "V")
    b.add(hms("12:45:30"), "X")
    return b


def day_02jan10():
    """Every event code of the catalogue on one day; a gamma alarm and its
    saved spectrum carry the same time."""
    d = (2010, 1, 2)
    b = DayBuilder(d)
    p = lambda i: (HOME[0] - 0.0009 * i, HOME[1] + 0.0012 * i)
    b.add(hms("07:58:03"), "O")
    b.add(hms("07:58:50"), "C")
    b.add(hms("08:00:00"), "B", dose=0.10, cps=43, neutron=0.20)
    b.add(hms("08:10:26"), "T")
    b.add(hms("08:12:02"), "S")
    b.add(hms("08:12:40"), "D")
    b.add(hms("08:20:00"), "B", dose=0.11, cps=48, neutron=0.26)
    b.add(hms("08:26:15"), "Q")
    b.add(hms("08:30:00"), "B", dose=0.12, cps=51, neutron=0.31, pos=p(1))
    b.add(hms("08:47:33"), "a", dose=0.38, cps=171, pos=p(2))
    b.add(hms("08:47:49"), "G", dose=4.83, cps=2010, pos=p(2),
          sp1=Spectrum("SP100102_01", [("Co-60", 160.0)], real_time=60.0),
          snd=Sound("SN100102_01", "alarm"), img=Image("IM100102_01"))
    b.add(hms("08:47:49"), "U", dose=4.83, cps=2010, pos=p(2),
          sp1=Spectrum("SP100102_02", [("Co-60", 150.0)], real_time=60.0, efficiency=True,
                       time_style=1),
          snd=Sound("SN100102_02", "voice"), img=Missing("IM100102_02"))
    b.add(hms("08:48:01"), "A", dose=5.10, cps=2150, pos=p(2), snd=Missing("SN100102_03"))
    b.add(hms("08:50:00"), "B", dose=0.13, cps=56, neutron=0.28, pos=p(3))
    b.add(hms("09:02:41"), "N", dose=0.12, cps=52, neutron=25.75, pos=p(4),
          sp1=Spectrum("SP100102_03", [("Am-241", 30.0)], real_time=30.0, duration_style="plain"),
          snd=Sound("SN100102_04", "neutron"))
    b.add(hms("09:10:00"), "B", dose=0.12, cps=50, neutron=None, pos=p(5))
    b.add(hms("09:14:19"), "E", info="03", pos=p(5))
    b.add(hms("09:30:00"), "B", dose=0.11, cps=47, neutron=0.22, pos=p(6))
    b.add(hms("09:50:00"), "B", dose=0.10, cps=45, neutron=0.17, pos=p(7))
    b.add(hms("10:36:58"), "V", pos=p(7))
    b.add(hms("10:40:12"), "X")
    return b


def day_09feb10():
    """The instrument clock ran 7 minutes fast until the PC set it at 10:12:30:
    the lines after that come before some earlier ones, one at the same second."""
    d = (2010, 2, 9)
    b = DayBuilder(d)
    r = rng_for("day", "100209")
    b.add(hms("08:40:00"), "O")
    t = hms("08:45:00")
    while t < hms("10:10:00"):
        b.add(t, "B", **bkg_values(r))
        t += 600
    b.add(hms("10:10:30"), "T")     # 10:03:30 real time
    b.add(hms("10:12:30"), "S")
    # clock set back by 7 minutes here
    b.add(hms("10:05:35"), "D")
    b.add(hms("10:06:00"), "B", **bkg_values(r))
    b.add(hms("10:08:00"), "B", **bkg_values(r))
    b.add(hms("10:10:30"), "B", **bkg_values(r))  # same second as "T" above
    t = hms("10:20:00")
    while t < hms("12:00:00"):
        b.add(t, "B", **bkg_values(r))
        t += 900
    b.add(hms("12:03:44"), "X")
    return b


def day_23apr10():
    """A day whose 09:40 line was damaged when the instrument lost power:
    its checksum does not match, so that line is skipped on reading."""
    d = (2010, 4, 23)
    b = DayBuilder(d)
    r = rng_for("day", "100423")
    b.add(hms("08:12:09"), "O")
    t = hms("08:20:00")
    while t < hms("11:00:00"):
        e = b.add(t, "B", **bkg_values(r))
        if t == hms("09:40:00"):
            e.bad_crc = True
        t += 1200
    b.add(hms("11:02:37"), "V")
    b.add(hms("11:05:02"), "X")
    return b


def day_17jun10():
    """The newest day."""
    d = (2010, 6, 17)
    b = DayBuilder(d)
    r = rng_for("day", "100617")
    p = (HOME[0] + 0.004, HOME[1] - 0.006)
    b.add(hms("08:31:15"), "O")
    b.add(hms("08:31:40"), "Q")
    t = hms("08:40:00")
    while t < hms("11:40:00"):
        p = walk(r, p)
        b.add(t, "B", **bkg_values(r, p))
        t += 900
    b.add(hms("11:52:20"), "a", dose=0.41, cps=180, pos=p)
    b.add(hms("11:52:31"), "G", dose=0.96, cps=410, pos=p,
          sp1=Spectrum("SP100617_01", [("I-131", 36.0)], real_time=60.0, time_style=2),
          snd=Sound("SN100617_01", "alarm"))
    b.add(hms("11:55:02"), "U", pos=p,
          sp1=Spectrum("SP100617_02", [("I-131", 30.0)], real_time=150.0))
    b.add(hms("12:00:00"), "B", **bkg_values(r, p))
    b.add(hms("12:20:45"), "T")
    b.add(hms("12:21:30"), "D")
    b.add(hms("12:25:10"), "X")
    return b


SCRIPTED = {
    (2009, 12, 30): day_30dec09,
    (2010, 1, 2): day_02jan10,
    (2010, 2, 9): day_09feb10,
    (2010, 4, 23): day_23apr10,
    (2010, 6, 17): day_17jun10,
}

PROFILES = {
    (2009, 7, 22): "survey",
    (2010, 3, 11): "survey",
    (2010, 5, 19): "survey",
    (2009, 9, 15): "trip",
    (2009, 9, 16): "trip",
}

# (year, month, number of days picked at random)
MONTH_PLAN = [(2009, 6, 4), (2009, 7, 5), (2009, 8, 3), (2009, 9, 5), (2009, 10, 6),
              (2009, 11, 5), (2009, 12, 6), (2010, 1, 6), (2010, 2, 5), (2010, 3, 6),
              (2010, 4, 5), (2010, 5, 5), (2010, 6, 3)]
NEWEST = (2010, 6, 17)


def history_days():
    fixed = set(SCRIPTED) | set(PROFILES)
    days = set(fixed)
    r = rng_for("calendar")
    for year, month, count in MONTH_PLAN:
        last = DAYS_IN_MONTH[month - 1]
        if (year, month) == NEWEST[:2]:
            last = NEWEST[2] - 1
        candidates = [(year, month, d) for d in range(1, last + 1) if (year, month, d) not in days]
        for d in r.sample(candidates, count):
            days.add(d)
    return sorted(days)


def build_history(files):
    budget = Budget(spectra=20, sounds=24, images=10)
    counts = {}
    for day in history_days():
        if day in SCRIPTED:
            b = SCRIPTED[day]()
        else:
            profile = PROFILES.get(day)
            if profile is None:
                profile = rng_for("profile", day_tag(day)).choice(
                    ["patrol", "patrol", "patrol", "office"])
            b = simulate_day(day, profile, budget)
        lines = []
        for e in b.events:
            lines.append(e.text())
            if e.code == "U":
                slot0 = e.sp2 or e.sp1
                sub = "SPECTRUM/" + (slot0.name + "/" if slot0 else "")
                spec_folder = "SPECTRUM/"
            else:
                sub = spec_folder = "HISTORY/EVENTS/"
            for att, folder in ((e.sp1, spec_folder), (e.sp2, spec_folder),
                                (e.snd, sub), (e.img, sub)):
                if att is not None:
                    for path, data in att.files(folder, e, day):
                        assert path not in files, path
                        files[path] = data
            counts[e.code] = counts.get(e.code, 0) + 1
        files["HISTORY/" + day_file_name(day)] = ("\r\n".join(lines) + "\r\n").encode("ascii")
    return counts


def build_saved_spectra(files):
    """Spectra saved on the instrument without a history event."""
    items = [
        ("BKG_OFFICE", (2009, 6, 3, hms("10:00:00")), 600.0, [],
         dict(pos=None, temperature="22", fwhm="poly", nuclides=[("K-40", "NORM", "Low")],
              location="")),
        ("CS137_CHECK", (2009, 11, 2, hms("09:15:20")), 300.0, [("Cs-137", 210.0)],
         dict(pos=HOME, temperature="19.6", efficiency=True, time_style=1)),
        ("TH232_SOIL", (2010, 4, 7, hms("14:42:05")), 900.0, [("Th-232", 9.0)],
         dict(pos=(HOME[0] + 0.021, HOME[1] + 0.034), temperature="11", duration_style="plain",
              location="Storage yard")),
        ("EU152_CAL", (2010, 5, 27, hms("16:03:48")), 600.0, [("Eu-152", 120.0)],
         dict(pos=None, temperature="24", fwhm="points", efficiency=True, time_style=2,
              dose_data=False)),
    ]
    for name, start, real, sources, opts in items:
        files["SPECTRUM/%s.xml" % name] = make_n42(name, start, real, sources, **opts)


# ---------------------------------------------------------------------------
# Settings files
# ---------------------------------------------------------------------------

def settings_xml(factory):
    stamp = "12.01.2009 10:00:00" if factory else "02.01.2010 08:12:02"
    v = dict(
        owner=OWNER, volume="7", effects="3", language="English", brightness="6",
        contrast="5", der1="0.30", der2="1.20", sensitivity="5.0", abs_th="5",
        abs_mat="Steel", mat_th="0", mat_mat="none",
    )
    if factory:
        v.update(volume="5", effects="5", brightness="5", der1="0.25", der2="1.00",
                 abs_th="0", abs_mat="none")
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<!-- KR3950 general settings. Dose rates are in microsieverts per hour. -->
<Parameters Modified="{stamp}">
  <InstrumentInformation>
    <InstrumentModel>{MODEL}</InstrumentModel>
    <InstrumentID>{INSTRUMENT_ID}</InstrumentID>
    <Owner>{v['owner']}</Owner>
  </InstrumentInformation>
  <InstrumentParameters>
    <Units>
      <DER>µSv/h</DER>
    </Units>
    <Alarm>
      <Sound>Enable</Sound>
      <Visual>Enable</Visual>
      <Vibro>Disable</Vibro>
    </Alarm>
    <Display>
      <Brightness>{v['brightness']}</Brightness>
      <Contrast>{v['contrast']}</Contrast>
    </Display>
    <Backlight>
      <Battery>10</Battery>
      <ExtPower>60</ExtPower>
    </Backlight>
    <BatteryType>NiMH</BatteryType>
    <LabelTimeout>10</LabelTimeout>
    <Volume>{v['volume']}</Volume>
    <IdStartTimeout>30</IdStartTimeout>
    <IdSkipTimeout>2</IdSkipTimeout>
    <InterfaceLanguage>{v['language']}</InterfaceLanguage>
    <HistTimer>600</HistTimer>
    <MenuTimeout>20</MenuTimeout>
    <SearchMode>Enable</SearchMode>
    <HistLoop>Enable</HistLoop>
    <EffectsVolume>{v['effects']}</EffectsVolume>
    <!-- DER1: first (Lo) threshold, DER2: second (Hi) threshold -->
    <DERThresholds>
      <DER1>{v['der1']}</DER1>
      <DER2>{v['der2']}</DER2>
    </DERThresholds>
  </InstrumentParameters>
  <IdentificationParameters>
    <Sensitivity>{v['sensitivity']}</Sensitivity>
    <Library>ansi</Library>
    <AbsorberThickness>{v['abs_th']}</AbsorberThickness>
    <AbsorberMaterial>{v['abs_mat']}</AbsorberMaterial>
    <MatrixThickness>{v['mat_th']}</MatrixThickness>
    <MatrixMaterial>{v['mat_mat']}</MatrixMaterial>
  </IdentificationParameters>
</Parameters>
"""


def channel_of(e):
    """Channel of energy e under the nominal calibration (quadratic root)."""
    a, b, c = CAL_A - e, CAL_B, CAL_C
    return (-b + math.sqrt(b * b - 4 * c * a)) / (2 * c)


def gamma_xml(factory):
    stamp = "12.01.2009 10:00:00" if factory else "02.01.2010 08:12:02"
    out = []
    w = out.append
    w('<?xml version="1.0" encoding="UTF-8"?>')
    w('<!-- KR3950 CsI(Tl) gamma detector -->')
    w('<Parameters Modified="%s">' % stamp)
    w('  <DetectorParameters DetectorType="CsI">')
    w('    <Serial>%s</Serial>' % GAMMA_SERIAL)
    w('    <Sigma>3.5</Sigma>')
    w('    <Calibration>')
    w('      <A>%.2f</A>' % CAL_A)
    w('      <B>%.4f</B>' % CAL_B)
    w('      <C>%.6f</C>' % CAL_C)
    w('      <ENER1>59.54</ENER1>')
    w('      <ENER2>661.66</ENER2>')
    w('      <FWHM1>%.3f</FWHM1>' % fwhm_kev(59.54))
    w('      <FWHM2>%.3f</FWHM2>' % fwhm_kev(661.66))
    w('    </Calibration>')
    thresholds = [8, 17, 34, 52, 86, 120, 172, 258, 344, 516, 860]
    w('    <!-- Channel limits of the dose rate windows and the conversion factor of each window -->')
    w('    <Thresholds>')
    for i, v in enumerate(thresholds, 1):
        w('      <T%d>%d</T%d>' % (i, v, i))
    w('    </Thresholds>')
    w('    <DERCoefficients>')
    for i in range(1, 13):
        e_mid = 20.0 * 1.62 ** i
        coef = 0.00021 * (e_mid / 100.0) ** 0.72
        w('      <C%d>%.7f</C%d>' % (i, coef, i))
    w('    </DERCoefficients>')
    am, cs = channel_of(59.54), channel_of(661.66)
    leaves = [
        ("MaxCalibrationTime", "300"), ("MinCalibrationCounts", "20000"),
        ("AmHiThreshold", "%d" % round(am * 1.6)), ("CoHiThreshold", "%d" % round(channel_of(1400))),
        ("CoLoThreshold", "%d" % round(channel_of(1100))), ("CsHiThreshold", "%d" % round(channel_of(740))),
        ("CsLoThreshold", "%d" % round(channel_of(590))), ("FAPCoefficient", "0.0010000"),
        ("InitThreshold", "12"), ("ShutdownTimeout", "1800"),
        ("L1", "1.250"), ("L2", "2.500"), ("Shift", "-1.50"), ("K_Am", "1.05"),
        ("K_Co", "0.97"), ("K_Temp", "0.35"),
        ("AutoCalibration", "Enable"), ("AutoCalSigma", "3.0"), ("AutoCalUp", "12"),
        ("AutoCalDown", "8"), ("NegSpikeThres", "2500"),
        ("AutoCalMin1", "%d" % math.floor(am - 8)), ("AutoCalMax1", "%d" % math.ceil(am + 8)),
        ("AutoCalEner1", "59.54"), ("AutoCalFWHMcoef", "0.250000"),
        ("AutoCalMin2", "%d" % math.floor(cs - 20)), ("AutoCalMax2", "%d" % math.ceil(cs + 20)),
        ("AutoCalEner2", "661.66"),
    ]
    for name, value in leaves:
        w('    <%s>%s</%s>' % (name, value, name))
    w('  </DetectorParameters>')
    w('  <!-- Temperature correction: point P1 is -24 °C, each next point 4 °C warmer, P19 is +48 °C -->')
    w('  <CalibrationData>')
    for n in range(1, 20):
        temp = -24 + 4 * (n - 1)
        dt = temp - 25
        a = CAL_A + 0.012 * dt
        b = CAL_B * (1.0 - 0.00004 * dt * dt - 0.0006 * dt)
        dfwhm = 1.0 + 0.00018 * dt * dt
        k1 = 1.0 + 0.004 * dt
        k2 = 1.0 - 0.0015 * dt
        w('    <P%d>' % n)
        w('      <A>%.2f</A>' % a)
        w('      <B>%.4f</B>' % b)
        w('      <dFWHM>%.3f</dFWHM>' % dfwhm)
        w('      <K1>%.3f</K1>' % k1)
        w('      <K2>%.3f</K2>' % k2)
        w('    </P%d>' % n)
    w('  </CalibrationData>')
    w('  <AutoCalTable>')
    table = [("Am-241/Cs-137", 59.54, 661.66, 0.250), ("Co-60", 1173.23, 1332.49, 0.180),
             ("K-40/Tl-208", 1460.82, 2614.51, 0.150)]
    for n, (src, e1, e2, coef) in enumerate(table, 1):
        c1, c2 = channel_of(e1), channel_of(e2)
        h1 = max(6.0, fwhm_kev(e1) / CAL_B)
        h2 = max(6.0, fwhm_kev(e2) / CAL_B)
        w('    <Source%d>' % n)
        w('      <AutoCalSource>%s</AutoCalSource>' % src)
        w('      <AutoCalMin1>%d</AutoCalMin1>' % math.floor(c1 - h1))
        w('      <AutoCalMax1>%d</AutoCalMax1>' % math.ceil(c1 + h1))
        w('      <AutoCalEner1>%.2f</AutoCalEner1>' % e1)
        w('      <AutoCalMin2>%d</AutoCalMin2>' % math.floor(c2 - h2))
        w('      <AutoCalMax2>%d</AutoCalMax2>' % math.ceil(c2 + h2))
        w('      <AutoCalEner2>%.2f</AutoCalEner2>' % e2)
        w('      <AutoCalFWHMcoef>%.3f</AutoCalFWHMcoef>' % coef)
        w('    </Source%d>' % n)
    w('  </AutoCalTable>')
    w('</Parameters>')
    return "\n".join(out) + "\n"


def neutron_xml(factory):
    stamp = "12.01.2009 10:00:00" if factory else "02.01.2010 08:12:02"
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<!-- KR3950 LiI(Eu) neutron detector; thresholds and levels in channels -->
<Parameters Modified="{stamp}">
  <DetectorParameters DetectorType="LiI">
    <Serial>{NEUTRON_SERIAL}</Serial>
    <Sigma>4.0</Sigma>
    <CalibrationTime>600</CalibrationTime>
    <HiThreshold>820</HiThreshold>
    <LoThreshold>140</LoThreshold>
    <LoLevel>30</LoLevel>
    <HiLevel>950</HiLevel>
  </DetectorParameters>
</Parameters>
"""


def gm_xml(factory):
    stamp = "12.01.2009 10:00:00" if factory else "02.01.2010 08:12:02"
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<!-- KR3950 GM counter (high dose rate channel); datasource: 0 gamma and GM, 1 gamma, 2 GM -->
<Parameters Modified="{stamp}">
  <DetectorParameters DetectorType="GM">
    <arg_A>1.8</arg_A>
    <arg_C>0.4</arg_C>
    <HV>420</HV>
    <delta>15</delta>
    <xDER>0.000245000</xDER>
    <xAlfa>1.2</xAlfa>
    <xBeta>0.8</xBeta>
    <datasource>0</datasource>
  </DetectorParameters>
</Parameters>
"""


def build_settings(files):
    for prefix, factory in (("", False), (".factory/", True)):
        files[prefix + "SETTINGS.XML"] = settings_xml(factory).encode("utf-8")
        files[prefix + "GAMMA.XML"] = gamma_xml(factory).encode("utf-8")
        files[prefix + "NEUTRON.XML"] = neutron_xml(factory).encode("utf-8")
        files[prefix + "GM.XML"] = gm_xml(factory).encode("utf-8")


# ---------------------------------------------------------------------------
# Firmware and nuclides library
# ---------------------------------------------------------------------------

def firmware_image(part, major, minor, build_date, size):
    """Firmware file: 32-byte header, then the payload.
    Header: "KR3950FW" | part code u8 (1 main, 2 gamma board, 4 neutron board) |
    version major u8 | minor u8 | 0 u8 | payload length u32 LE |
    payload CRC-32 u32 LE | build date, 12 bytes ASCII, NUL padded."""
    r = rng_for("firmware", part, major, minor)
    payload = bytes(r.getrandbits(8) for _ in range(size))
    header = (b"KR3950FW" + struct.pack("<BBBBII", part, major, minor, 0, len(payload),
                                        zlib.crc32(payload))
              + build_date.encode("ascii").ljust(12, b"\0"))
    assert len(header) == 32
    return header + payload


LIBRARY = [
    # name, type, half-life, lines (keV, intensity %)
    ("Am-241", "Industrial", "432.6 y", [(26.34, 2.40), (59.54, 35.90)]),
    ("Ba-133", "Industrial", "10.55 y", [(81.00, 32.9), (276.40, 7.16), (302.85, 18.34), (356.01, 62.05), (383.85, 8.94)]),
    ("Co-57", "Industrial", "271.7 d", [(122.06, 85.60), (136.47, 10.68)]),
    ("Co-60", "Industrial", "5.271 y", [(1173.23, 99.85), (1332.49, 99.98)]),
    ("Cs-137", "Industrial", "30.08 y", [(32.06, 5.8), (661.66, 85.10)]),
    ("Eu-152", "Industrial", "13.52 y", [(121.78, 28.53), (244.70, 7.55), (344.28, 26.59), (778.90, 12.93), (964.08, 14.51), (1112.08, 13.67), (1408.01, 20.87)]),
    ("Ir-192", "Industrial", "73.83 d", [(295.96, 28.71), (308.46, 30.69), (316.51, 82.86), (468.07, 47.84), (604.41, 8.20)]),
    ("Se-75", "Industrial", "119.8 d", [(121.12, 17.20), (136.00, 58.50), (264.66, 58.90), (279.54, 24.99), (400.66, 11.38)]),
    ("Na-22", "Industrial", "2.602 y", [(511.00, 180.7), (1274.54, 99.94)]),
    ("F-18", "Medical", "109.8 min", [(511.00, 193.5)]),
    ("Ga-67", "Medical", "3.262 d", [(93.31, 38.81), (184.58, 21.41), (300.22, 16.64)]),
    ("I-131", "Medical", "8.025 d", [(284.31, 6.12), (364.49, 81.50), (636.99, 7.16), (722.91, 1.77)]),
    ("In-111", "Medical", "2.805 d", [(171.28, 90.7), (245.35, 94.1)]),
    ("Tc-99m", "Medical", "6.007 h", [(140.51, 89.0)]),
    ("Tl-201", "Medical", "3.042 d", [(70.82, 46.0), (135.34, 2.60), (167.43, 10.0)]),
    ("K-40", "NORM", "1.248E9 y", [(1460.82, 10.66)]),
    ("Ra-226", "NORM", "1600 y", [(186.21, 3.56), (295.22, 18.42), (351.93, 35.60), (609.31, 45.49), (1120.29, 14.91), (1764.49, 15.31)]),
    ("Th-232", "NORM", "1.40E10 y", [(238.63, 43.6), (338.32, 11.27), (583.19, 30.6), (911.20, 25.8), (968.97, 15.8), (2614.51, 35.84)]),
    ("U-238", "NORM", "4.468E9 y", [(63.29, 3.7), (92.59, 4.3), (766.36, 0.29), (1001.03, 0.84)]),
    ("Np-237", "SNM", "2.144E6 y", [(29.37, 14.1), (86.48, 12.4)]),
    ("Pu-239", "SNM", "24110 y", [(51.62, 0.0271), (129.30, 0.0063), (375.05, 0.00155), (413.71, 0.00147)]),
    ("U-233", "SNM", "1.592E5 y", [(42.44, 0.086), (97.14, 0.020), (317.16, 0.0077)]),
    ("U-235", "SNM", "7.04E8 y", [(143.76, 10.96), (163.36, 5.08), (185.72, 57.2), (205.31, 5.01)]),
]

LIBRARY_SETS = [
    ("ansi", None),
    ("test", ["Am-241", "Ba-133", "Co-60", "Cs-137", "Eu-152", "K-40", "Th-232"]),
    ("user", ["Am-241", "Co-60", "Cs-137", "I-131", "Ir-192", "K-40", "Ra-226", "Tc-99m", "U-235"]),
]


def lib_xml():
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- Nuclides library. Energy in keV, Intensity in photons per 100 decays. -->',
           '<NuclidesLibrary Version="3" Modified="12.03.2010 11:40:00">']
    by_name = {n[0]: n for n in LIBRARY}
    for lib_name, members in LIBRARY_SETS:
        out.append('  <Library Name="%s">' % lib_name)
        names = members if members is not None else [n[0] for n in LIBRARY]
        for name in names:
            _, ntype, half_life, lines = by_name[name]
            out.append('    <Nuclide Name="%s" Type="%s" HalfLife="%s">' % (name, ntype, half_life))
            for e, i in lines:
                out.append('      <Line Energy="%.2f" Intensity="%s"/>' % (e, ("%.5f" % i).rstrip("0").rstrip(".")))
            out.append('    </Nuclide>')
        out.append('  </Library>')
    out.append('</NuclidesLibrary>')
    return ("\n".join(out) + "\n").encode("utf-8")


def build_misc(files):
    files["FIRMWARE/FW_0312.ehx"] = firmware_image(1, 3, 12, "2010-03-12", 6144)
    files["FIRMWARE/G_0207.ehx"] = firmware_image(2, 2, 7, "2009-11-20", 3072)
    files["LIB.XML"] = lib_xml()


# ---------------------------------------------------------------------------
# Materials list
# ---------------------------------------------------------------------------

# English (also the word stored in the settings), Russian, German, French, Japanese
MATERIALS = [
    ("Air", "Воздух", "Luft", "Air", "空気"),
    ("Water", "Вода", "Wasser", "Eau", "水"),
    ("Lead", "Свинец", "Blei", "Plomb", "鉛"),
    ("Iron", "Железо", "Eisen", "Fer", "鉄"),
    ("Steel", "Сталь", "Stahl", "Acier", "鋼"),
    ("Aluminium", "Алюминий", "Aluminium", "Aluminium", "アルミニウム"),
    ("Copper", "Медь", "Kupfer", "Cuivre", "銅"),
    ("Tin", "Олово", "Zinn", "Étain", "スズ"),
    ("Titanium", "Титан", "Titan", "Titane", "チタン"),
    ("Tungsten", "Вольфрам", "Wolfram", "Tungstène", "タングステン"),
    ("Uranium", "Уран", "Uran", "Uranium", "ウラン"),
    ("Concrete", "Бетон", "Beton", "Béton", "コンクリート"),
    ("Brick", "Кирпич", "Ziegel", "Brique", "れんが"),
    ("Soil", "Грунт", "Erdboden", "Sol", "土壌"),
    ("Sand", "Песок", "Sand", "Sable", "砂"),
    ("Glass", "Стекло", "Glas", "Verre", "ガラス"),
    ("Wood", "Дерево", "Holz", "Bois", "木材"),
    ("Paper", "Бумага", "Papier", "Papier", "紙"),
    ("Polyethylene", "Полиэтилен", "Polyethylen", "Polyéthylène", "ポリエチレン"),
    ("Plexiglas", "Оргстекло", "Plexiglas", "Plexiglas", "アクリル樹脂"),
    ("Rubber", "Резина", "Gummi", "Caoutchouc", "ゴム"),
]


def material_dat():
    """UTF-16 little-endian with byte order mark, CR LF line ends, one
    material a line: the five language columns separated by ", "."""
    text = "".join(", ".join(row) + "\r\n" for row in MATERIALS)
    for row in MATERIALS:
        assert len(row) == 5 and all("," not in f and f.strip() == f and f for f in row)
    return b"\xff\xfe" + text.encode("utf-16-le")


# ---------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------

def build_image():
    files = {}
    build_settings(files)
    counts = build_history(files)
    build_saved_spectra(files)
    build_misc(files)
    return files, counts


def looks_like_image(path):
    return (os.path.isfile(os.path.join(path, "SETTINGS.XML"))
            and os.path.isdir(os.path.join(path, "HISTORY")))


def prepare_folder(path):
    if os.path.lexists(path) and not os.path.isdir(path):
        sys.exit("error: %s exists and is not a folder" % path)
    if not os.path.isdir(path):
        os.makedirs(path)
        return
    entries = sorted(os.listdir(path))
    if not entries:
        return
    if not looks_like_image(path):
        sys.exit("error: %s is not empty and does not hold an instrument image; "
                 "refusing to clear it" % path)
    for name in entries:
        full = os.path.join(path, name)
        if os.path.isdir(full) and not os.path.islink(full):
            shutil.rmtree(full)
        else:
            os.unlink(full)


def write_files(root, files):
    for rel in sorted(files):
        full = os.path.join(root, *rel.split("/"))
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "wb") as f:
            f.write(files[rel])


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Generate the demo instrument image.")
    parser.add_argument("--out", help="folder to write the image into (default: demo/instrument)")
    parser.add_argument("--material", help="also write the materials list to this file "
                        "(default without --out: resources/material.dat)")
    args = parser.parse_args(argv)
    out = args.out
    material = args.material
    if out is None:
        out = os.path.join(here, "instrument")
        if material is None:
            material = os.path.join(os.path.dirname(here), "resources", "material.dat")
    files, _ = build_image()
    prepare_folder(out)
    write_files(out, files)
    if material:
        os.makedirs(os.path.dirname(os.path.abspath(material)), exist_ok=True)
        with open(material, "wb") as f:
            f.write(material_dat())
    return 0


if __name__ == "__main__":
    sys.exit(main())
