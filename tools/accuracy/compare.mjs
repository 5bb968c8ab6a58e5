// Compares the figures of ephemeris_figures (JSON lines on standard input) with
// astronomy-engine and prints the table of errors: median, 95th percentile and maximum
// of each quantity for each ephemeris, in minutes of time, arcminutes or hours.
//   ephemeris_figures 97 | node compare.mjs NODE_MODULES_DIR
import { createInterface } from 'node:readline';
import { createRequire } from 'node:module';
import path from 'node:path';

const require = createRequire(path.resolve(process.argv[2] ?? '.', 'noop.js'));
const A = require('astronomy-engine');

const J2000 = 2451545.0;
const time = (jd) => new A.AstroTime(jd - J2000);
// Sirius, J2000 (the reference keeps stars fixed: no proper motion).
A.DefineStar(A.Body.Star1, 6 + 45 / 60 + 8.917 / 3600, -(16 + 42 / 60 + 58.02 / 3600), 8.6);

// What each event of a row is in the reference: a rising or setting (upper limb of the
// Sun and Moon, planets and stars at their centre, standard refraction), a crossing of an
// altitude by the Sun's centre (geometric), or the lower culmination.
const kinds = {
  sunrise: ['Sun', +1], sunset: ['Sun', -1],
  moonrise: ['Moon', +1], moonset: ['Moon', -1],
  sirius_rise: [A.Body.Star1, +1], sirius_set: [A.Body.Star1, -1],
  civil_dawn: ['Sun', +1, -6], civil_dusk: ['Sun', -1, -6],
  nautical_dawn: ['Sun', +1, -12], nautical_dusk: ['Sun', -1, -12],
  dark_end: ['Sun', +1, -18], dark_start: ['Sun', -1, -18],
};
for (const p of ['mercury', 'venus', 'mars', 'jupiter', 'saturn']) {
  const body = p[0].toUpperCase() + p.slice(1);
  kinds[`${p}_rise`] = [body, +1];
  kinds[`${p}_set`] = [body, -1];
}
const groups = {
  sunrise: 'Sunrise', sunset: 'Sunset',
  civil_dawn: 'Civil twilight (-6°)', civil_dusk: 'Civil twilight (-6°)',
  nautical_dawn: 'Nautical twilight (-12°)', nautical_dusk: 'Nautical twilight (-12°)',
  dark_end: 'Astronomical twilight (-18°)', dark_start: 'Astronomical twilight (-18°)',
  midnight: 'Solar midnight',
  sirius_rise: 'Sirius rise and set', sirius_set: 'Sirius rise and set',
  moonrise: 'Moon rise and set', moonset: 'Moon rise and set',
  mercury_rise: 'Mercury rise and set', mercury_set: 'Mercury rise and set',
};
for (const p of ['venus', 'mars', 'jupiter', 'saturn'])
  groups[`${p}_rise`] = groups[`${p}_set`] = 'Venus to Saturn rise and set';

function reference(key, ours, observer) {
  const start = time(ours - 0.5);
  if (key === 'midnight') return A.SearchHourAngle('Sun', observer, 12, start).time.ut + J2000;
  const [body, direction, altitude] = kinds[key];
  const found = altitude === undefined
    ? A.SearchRiseSet(body, observer, direction, start, 1)
    : A.SearchAltitude(body, observer, direction, start, 1, altitude);
  return found ? found.ut + J2000 : null;
}

// A grazing case: the body's path culminates within 2 degrees of the event's altitude
// (from the declination at the event), so that it skims that altitude and a hundredth of
// a degree moves the moment by minutes.
const event_altitude = { Sun: -50 / 60, Moon: 0.125 };
function grazing(key, body, observer, jd) {
  const altitude = kinds[key][2] ?? event_altitude[body] ?? -34 / 60;
  const dec = A.Equator(body, time(jd), observer, true, true).dec;
  const upper = 90 - Math.abs(observer.latitude - dec), lower = Math.abs(observer.latitude + dec) - 90;
  return Math.abs(upper - altitude) < 2 || Math.abs(lower - altitude) < 2;
}

function separation_arcmin(ra1, dec1, ra2, dec2) {
  const r = Math.PI / 180;
  const c = Math.sin(dec1 * r) * Math.sin(dec2 * r) + Math.cos(dec1 * r) * Math.cos(dec2 * r) * Math.cos((ra1 - ra2) * r);
  return (Math.acos(Math.min(1, Math.max(-1, c))) / r) * 60;
}

const stats = new Map();  // "group|eph" -> {unit, errors, ungrazed, signed, missed}
function note(group, eph, unit, error, grazing = false) {
  const k = `${group}|${eph}`;
  if (!stats.has(k)) stats.set(k, { group, eph, unit, errors: [], ungrazed: [], missed: 0 });
  const s = stats.get(k);
  if (error === null) { s.missed += 1; return; }
  s.errors.push(Math.abs(error));
  if (!grazing) s.ungrazed.push(Math.abs(error));
}
const signed = [];  // sunrise and sunset at Tartu and Reykjavik: signed, with the year

const bodies = ['Sun', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn'];
const lines = createInterface({ input: process.stdin });
for await (const line of lines) {
  if (!line.startsWith('{')) continue;
  const row = JSON.parse(line);
  if (row.jd !== undefined) {
    const t = time(row.jd);
    for (let i = 0; i < 6; ++i) {
      const v = A.RotateVector(A.Rotation_EQJ_EQD(t), A.GeoVector(bodies[i], t, true));
      const e = A.EquatorFromVector(v);
      note(i === 0 ? 'Sun position' : 'Planet positions', row.eph, "'",
           separation_arcmin(row.ra[i], row.dec[i], e.ra * 15, e.dec));
    }
    const age = (((A.MoonPhase(t) - 180) % 360 + 360) % 360) / 360 * 29.530589;
    let d = row.moon_age - age;
    d -= Math.round(d / 29.530589) * 29.530589;
    note('Moon phase', row.eph, 'h', d * 24);
    continue;
  }
  const observer = new A.Observer(row.lat, row.lon, 0);
  for (const [key, ours] of Object.entries(row.ev)) {
    const ref = reference(key, ours, observer);
    const group = groups[key];
    if (ref === null) { note(group, row.eph, 'min', null); continue; }
    const error = (ours - ref) * 1440;
    note(group, row.eph, 'min', error, key !== 'midnight' && grazing(key, kinds[key][0], observer, ref));
    if ((key === 'sunset' || key === 'sunrise') && (row.place === 'Tartu' || row.place === 'Reykjavik'))
      signed.push({ key, eph: row.eph, place: row.place, year: (row.row - J2000) / 365.25 + 2000, error });
  }
}

const quantile = (a, q) => {
  if (!a.length) return NaN;
  const s = [...a].sort((x, y) => x - y);
  return s[Math.min(s.length - 1, Math.floor(q * (s.length - 1) + 0.5))];
};
const fmt = (x) => (Number.isNaN(x) ? '' : x < 10 ? x.toFixed(2) : x.toFixed(1));
const order = ['Sunrise', 'Sunset', 'Civil twilight (-6°)', 'Nautical twilight (-12°)',
  'Astronomical twilight (-18°)', 'Solar midnight', 'Sirius rise and set', 'Mercury rise and set',
  'Venus to Saturn rise and set', 'Moon rise and set', 'Sun position', 'Planet positions', 'Moon phase'];
console.log('| Quantity | Ephemeris | Unit | Cases | Median | 95th percentile | Maximum | Maximum, not grazing | Not found by the reference |');
console.log('|---|---|---|---|---|---|---|---|---|');
for (const group of order)
  for (const eph of ['classic', 'modern']) {
    const s = stats.get(`${group}|${eph}`);
    if (!s) continue;
    const ungrazed = s.unit === 'min' ? fmt(Math.max(...s.ungrazed)) : '';
    console.log(`| ${group} | ${eph} | ${s.unit} | ${s.errors.length} | ${fmt(quantile(s.errors, 0.5))} | ` +
                `${fmt(quantile(s.errors, 0.95))} | ${fmt(Math.max(...s.errors))} | ${ungrazed} | ${s.missed} |`);
  }

console.log('\nSunrise and sunset, signed (negative: earlier than the reference), minutes:');
for (const key of ['sunrise', 'sunset'])
for (const place of ['Tartu', 'Reykjavik'])
  for (const eph of ['classic', 'modern']) {
    const all = signed.filter((s) => s.key === key && s.place === place && s.eph === eph);
    if (!all.length) continue;
    const e = all.map((s) => s.error);
    // The drift: a straight line through the errors against the year.
    const n = all.length, my = all.reduce((a, s) => a + s.year, 0) / n, me = e.reduce((a, x) => a + x, 0) / n;
    const slope = all.reduce((a, s) => a + (s.year - my) * (s.error - me), 0) /
                  all.reduce((a, s) => a + (s.year - my) ** 2, 0);
    console.log(`  ${key} ${place} ${eph}: median ${fmt(quantile(e, 0.5))}, earliest ${fmt(Math.min(...e))}, ` +
                `latest ${fmt(Math.max(...e))}, drift ${(slope * 100).toFixed(1)} per century`);
  }
