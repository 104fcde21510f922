// A clip chosen for a channel, read in the browser as brindle-calc reads one:
// the container library (npm's mediainfo.js, MediaInfoLib built for the
// browser) parses the File a chunk at a time, without decoding a frame, and
// the program reads its answers and checks them (clipOf, app/web/web_page.js),
// so that a clip is taken with its size, duration and container, or refused
// in brindle-calc's words.
//
// The library comes when the first clip is read, never with the page: a first
// visit does not fetch it, and the service worker keeps it once it has come.

let library = null;

function loadLibrary() {
  if (!library) {
    library = import('./mediainfo.js')
      .then((module) => module.default({
        format: 'JSON',
        // The page is at the site's top, beside the library's files.
        locateFile: () => 'MediaInfoModule.wasm',
      }));
    // A library that did not come is asked for again with the next clip.
    library.catch(() => { library = null; });
  }
  return library;
}

// The texts the library gives of the file as a whole and of its first video
// stream, the names clipOf takes them by; a field it left out is empty.
function answersOf(report) {
  const tracks = (report && report.media && report.media.track) || [];
  const general = tracks.find((track) => track['@type'] === 'General') || {};
  const video = tracks.find((track) => track['@type'] === 'Video') || {};
  const text = (value) => (typeof value === 'string' ? value : '');
  return {
    fileSize: text(general.FileSize),
    duration: text(general.Duration),
    videoDuration: text(video.Duration),
    videoCount: text(general.VideoCount),
    format: text(general.Format),
    truncated: text((general.extra || {}).IsTruncated),
  };
}

// {bytes, seconds, hasVideo, container} for `file` (a File or a Blob), or
// {refusal}, what was wrong, to show after the file's name.
export async function readClip(file, program) {
  let mediainfo;
  try {
    mediainfo = await loadLibrary();
  } catch (error) {
    return { refusal: `the container library cannot be loaded (${error.message || error})` };
  }
  let report;
  try {
    const chunk = async (size, offset) =>
      new Uint8Array(await file.slice(offset, offset + size).arrayBuffer());
    report = JSON.parse(await mediainfo.analyzeData(file.size, chunk));
  } catch (error) {
    return { refusal: `cannot read the file (${error.message || error})` };
  }
  return program.clipOf(answersOf(report));
}
