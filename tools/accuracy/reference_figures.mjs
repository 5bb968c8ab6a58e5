// Writes the reference figures of the modern ephemeris's unit test
// (tests/model/modern/reference_figures.h) from astronomy-engine:
//   node reference_figures.mjs NODE_MODULES_DIR > tests/model/modern/reference_figures.h
import { createRequire } from 'node:module';
import { readFileSync } from 'node:fs';
import path from 'node:path';

const require = createRequire(path.resolve(process.argv[2] ?? '.', 'noop.js'));
const A = require('astronomy-engine');
const modules = process.argv[2] ?? '.';
const version = JSON.parse(readFileSync(path.join(modules, 'astronomy-engine', 'package.json'), 'utf8')).version;

const J2000 = 2451545.0;
const utc = (iso) => A.MakeTime(new Date(iso));
const jd = (t) => t.ut + J2000;
const iso = (t) => t.date.toISOString().replace(/\.\d+Z$/, 'Z');

const places = {
  Tartu: [58 + 23 / 60, 26.75], Reykjavik: [64 + 8 / 60, -(21 + 56 / 60)], Equator: [0, 32 + 35 / 60],
  Sydney: [-(33 + 52 / 60), 151 + 12 / 60],
};
const observer = (name) => new A.Observer(places[name][0], places[name][1], 0);
A.DefineStar(A.Body.Star1, 6 + 45 / 60 + 8.917 / 3600, -(16 + 42 / 60 + 58.02 / 3600), 8.6);

const out = [];
out.push('// Reference figures for the modern ephemeris, from astronomy-engine ' + version + ' (npm),');
out.push('// written by tools/accuracy/reference_figures.mjs; its rising and setting: the upper limb of');
out.push("// the Sun and Moon, the centre of planets and stars, standard refraction; twilights: the");
out.push("// Sun's centre, geometric. Times are UTC.");
out.push('#pragma once');
out.push('');
out.push('namespace velmo::model::reference {');
out.push('');
out.push('// Geocentric apparent places, true equator and equinox of date, degrees.');
out.push('struct Place {');
out.push('  const char* utc;  // the moment');
out.push('  int body;         // 0 Sun, 1 Mercury .. 5 Saturn');
out.push('  double ra_deg, dec_deg;');
out.push('};');
out.push('inline constexpr Place kPlaces[] = {');
const bodies = ['Sun', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn'];
for (const when of ['1900-03-01T00:00:00Z', '1993-03-21T10:00:00Z', '2027-01-02T20:00:00Z', '2099-12-31T00:00:00Z']) {
  const t = utc(when);
  bodies.forEach((b, i) => {
    const e = A.EquatorFromVector(A.RotateVector(A.Rotation_EQJ_EQD(t), A.GeoVector(b, t, true)));
    out.push(`    {"${iso(t)}", ${i}, ${(e.ra * 15).toFixed(5)}, ${e.dec.toFixed(5)}},`);
  });
}
out.push('};');
out.push('');
out.push('// Events: what, where, and the moment (UTC) for the day given.');
out.push('struct Event {');
out.push('  const char* what;   // sunrise, sunset, ... as named in the test');
out.push('  const char* place;  // Tartu, Reykjavik, Equator, Sydney');
out.push('  const char* date;   // the local date (tables) or the row of the year chart (its evening)');
out.push('  int zone;           // hours east: the clock of the tables');
out.push('  const char* utc;    // the event; "" where it does not happen that day');
out.push('};');
out.push('inline constexpr Event kEvents[] = {');
const ev = (what, place, date, zone, t) => out.push(`    {"${what}", "${place}", "${date}", ${zone}, "${t ? iso(t) : ''}"},`);
// The tables: rising and setting on the local date.
const day = (date, zone) => utc(`${date}T00:00:00Z`).AddDays(-zone / 24);
for (const [place, date, zone] of [['Tartu', '1993-03-21', 2], ['Tartu', '2027-01-02', 2], ['Tartu', '2027-06-21', 3],
  ['Reykjavik', '2027-12-21', 0], ['Equator', '2000-01-01', 2], ['Sydney', '2027-06-21', 10]]) {
  const o = observer(place), start = day(date, zone);
  ev('sunrise', place, date, zone, A.SearchRiseSet('Sun', o, +1, start, 1));
  ev('sunset', place, date, zone, A.SearchRiseSet('Sun', o, -1, start, 1));
}
for (const [body, name] of [['Venus', 'venus'], ['Jupiter', 'jupiter'], [A.Body.Star1, 'sirius']]) {
  const o = observer('Tartu'), start = day('2027-01-02', 2);
  ev(`${name}_rise`, 'Tartu', '2027-01-02', 2, A.SearchRiseSet(body, o, +1, start, 1));
  ev(`${name}_set`, 'Tartu', '2027-01-02', 2, A.SearchRiseSet(body, o, -1, start, 1));
}
// The year chart: a row runs from noon to noon of the mean time of the meridian nearest
// the place (30 degrees east for Tartu: zone +2 without summer time).
const row = (date, meridian) => utc(`${date}T12:00:00Z`).AddDays(-meridian / 24);
for (const [place, date, meridian] of [['Tartu', '2027-03-21', 2], ['Tartu', '2027-06-21', 2],
  ['Tartu', '2027-12-21', 2], ['Sydney', '2027-06-21', 10]]) {
  const o = observer(place), start = row(date, meridian);
  const within = (t) => (t && t.ut < start.ut + 1 ? t : null);
  ev('row_sunset', place, date, meridian, within(A.SearchRiseSet('Sun', o, -1, start, 1)));
  ev('row_sunrise', place, date, meridian, within(A.SearchRiseSet('Sun', o, +1, start, 1)));
  for (const [what, dir, alt] of [['civil_dusk', -1, -6], ['civil_dawn', +1, -6], ['nautical_dusk', -1, -12],
    ['nautical_dawn', +1, -12], ['dark_start', -1, -18], ['dark_end', +1, -18]])
    ev(what, place, date, meridian, within(A.SearchAltitude('Sun', o, dir, start, 1, alt)));
  ev('solar_midnight', place, date, meridian, A.SearchHourAngle('Sun', o, 12, start).time);
  ev('moonrise', place, date, meridian, within(A.SearchRiseSet('Moon', o, +1, start, 1)));
  ev('moonset', place, date, meridian, within(A.SearchRiseSet('Moon', o, -1, start, 1)));
}
out.push('};');
out.push('');
out.push("// The Moon's age on the mean lunation's scale, from its elongation (astronomy-engine's");
out.push('// MoonPhase: 0 new, 180 full): days since full moon.');
out.push('struct MoonAge {');
out.push('  const char* utc;');
out.push('  double days;');
out.push('};');
out.push('inline constexpr MoonAge kMoonAges[] = {');
for (const when of ['1993-01-08T12:39:00Z', '2027-01-02T20:00:00Z', '2050-07-15T06:00:00Z']) {
  const t = utc(when), e = A.MoonPhase(t);
  out.push(`    {"${iso(t)}", ${((((e - 180) % 360) + 360) % 360 / 360 * 29.5305).toFixed(4)}},`);
}
out.push('};');
out.push('');
out.push('}  // namespace velmo::model::reference');
console.log(out.join('\n'));
