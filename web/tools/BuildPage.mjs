// Builds the page as one self-contained file: the HTML of web/page with its styles, the drawing
// fonts, the core's module (its WebAssembly inside), the course and the page's script inlined.
//
//   node web/tools/BuildPage.mjs CORE.js COURSE_DIR FONT_DIR OUT.html
import { build } from 'esbuild';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const [corePath, courseDir, fontDir, outPath] = process.argv.slice(2);
const pageDir = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'page');

// The desktop's drawing fonts by their names, so that the canvas measures and draws the same
// glyphs on every system.
const fonts = [
  ['Arial', 'LiberationSans-Bold.ttf'],
  ['Times New Roman', 'LiberationSerif-Bold.ttf'],
]
  .map(([family, file]) => {
    const data = fs.readFileSync(path.join(fontDir, file)).toString('base64');
    return `@font-face { font-family: "${family}"; font-weight: bold; src: url(data:font/ttf;base64,${data}) format("truetype"); }`;
  })
  .join('\n');

// The worked examples by their "title" and "section" lines, and the table files beside them.
function readCourse(dir) {
  const examples = [];
  const files = {};
  for (const folder of fs.readdirSync(dir).sort()) {
    const full = path.join(dir, folder);
    if (!fs.statSync(full).isDirectory()) continue;
    for (const name of fs.readdirSync(full).sort()) {
      const file = path.join(full, name);
      if (name.endsWith('.example')) {
        const text = fs.readFileSync(file, 'utf8');
        const field = (key) => new RegExp(`^${key}\\s+(.*?)\\s*$`, 'm').exec(text)?.[1] ?? '';
        examples.push({ file: name, title: field('title'), section: Number(field('section')), text });
      } else {
        files[name] = fs.readFileSync(file).toString('base64');
      }
    }
  }
  return { examples, files };
}

// A script's text as it may stand inside a <script> element.
const inScript = (text) => text.replace(/<\/(script)/gi, '<\\/$1');

const bundle = await build({
  entryPoints: [path.join(pageDir, 'main.ts')],
  bundle: true,
  write: false,
  format: 'iife',
  target: ['chrome110', 'firefox115'],
  minify: true,
  legalComments: 'none',
});

const fill = {
  STYLES: fs.readFileSync(path.join(pageDir, 'page.css'), 'utf8').replace('/*FONTS*/', fonts),
  CORE: inScript(fs.readFileSync(corePath, 'utf8')),
  COURSE: inScript(`var SCHEME_COURSE = ${JSON.stringify(readCourse(courseDir))};`),
  PAGE: inScript(bundle.outputFiles[0].text),
};
const html = fs
  .readFileSync(path.join(pageDir, 'index.html'), 'utf8')
  .replace(/\/\*(STYLES|CORE|COURSE|PAGE)\*\//g, (_, key) => fill[key]);
fs.writeFileSync(outPath, html);
console.log(`${outPath}: ${(html.length / 1048576).toFixed(2)} MB`);
