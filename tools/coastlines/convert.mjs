// Converts Natural Earth's 1:110m land polygons (TopoJSON from world-atlas) into land110m.txt.
//
// Usage, from a scratch folder where `npm install world-atlas@2.0.2 topojson-client` was run:
//   node /path/to/tools/coastlines/convert.mjs node_modules/world-atlas/land-110m.json > land110m.txt
//
// Each output line is one polygon ring: space-separated "lon,lat" pairs in degrees, rounded to
// 0.1 degree. Consecutive pairs that become equal after rounding are dropped, and rings that
// shrink to fewer than three points are left out, so the file stays small.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";

const require = createRequire(process.cwd() + "/");
const { feature } = require("topojson-client");

const topology = JSON.parse(readFileSync(process.argv[2], "utf8"));
const land = feature(topology, topology.objects.land);

const round = (v) => (Math.round(v * 10) / 10).toFixed(1).replace(/\.0$/, "").replace(/^-0$/, "0");

const lines = [];
for (const f of land.features) {
  const polys = f.geometry.type === "Polygon" ? [f.geometry.coordinates] : f.geometry.coordinates;
  for (const poly of polys) {
    for (const ring of poly) {
      const pairs = [];
      for (const [lon, lat] of ring) {
        const p = `${round(lon)},${round(lat)}`;
        if (pairs.length === 0 || pairs[pairs.length - 1] !== p) pairs.push(p);
      }
      if (pairs.length > 1 && pairs[0] === pairs[pairs.length - 1]) pairs.pop();
      if (pairs.length >= 3) lines.push(pairs.join(" "));
    }
  }
}
process.stdout.write(lines.join("\n") + "\n");
