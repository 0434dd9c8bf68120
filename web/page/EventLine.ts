// The lines of the core's event log as the page reads them: TAB-separated fields, with "\r",
// "\n", "\t" and "\\" written for a carriage return, a line feed, a TAB and a backslash.

export type EventLine = { kind: string; fields: string[] };

const escapes: Record<string, string> = { r: '\r', n: '\n', t: '\t', '\\': '\\' };

export function unescapeField(field: string): string {
  return field.replace(/\\(.)/g, (whole, ch: string) => escapes[ch] ?? whole);
}

// The whole lines of `text`; a last line without its line feed is left for the next piece.
export function parseEventLines(text: string): EventLine[] {
  return text
    .split('\n')
    .filter((line) => line.length > 0)
    .map((line) => {
      const [kind, ...rest] = line.split('\t');
      return { kind, fields: rest.map(unescapeField) };
    });
}

// A message box's text: carriage returns are its line breaks.
export const messageLines = (text: string): string[] => text.split(/\r\n|\r|\n/);
