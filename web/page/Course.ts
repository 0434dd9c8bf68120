// The course inside the page: its worked-example files by section and the table files they
// name, put into the page by the build (scripts/web.sh) as the global SCHEME_COURSE.

export interface CourseExample {
  file: string; // the file's name in its section's folder
  title: string;
  section: number;
  text: string; // the worked-example file, UTF-8
}

export interface CourseData {
  examples: CourseExample[];
  files: Record<string, string>; // a table file's name -> its bytes in base64
}

declare const SCHEME_COURSE: CourseData;

export const course = (): CourseData => SCHEME_COURSE;

// The examples of each section in the course's order.
export function bySection(examples: CourseExample[]): Map<number, CourseExample[]> {
  const sections = new Map<number, CourseExample[]>();
  for (const e of [...examples].sort((a, b) => a.section - b.section)) {
    const list = sections.get(e.section) ?? [];
    list.push(e);
    sections.set(e.section, list);
  }
  return sections;
}

export const base64Bytes = (text: string): Uint8Array => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
