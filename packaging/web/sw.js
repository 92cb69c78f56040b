// SPDX-License-Identifier: GPL-3.0-or-later
// The page kept in the browser, so that a page opened once opens again without a network:
// its files under a name that changes with each version, the old version's let go once the
// new one is kept; the lessons named by ?lecon= kept as they are read, the network first so
// that a teacher's corrected lesson is the one read whenever there is a network.
const version = "vibraligne-@PROJECT_VERSION@";
const fichiers = ["./", "index.html", "qtloader.js", "vibraligne.js", "vibraligne.wasm",
                  "vibraligne.png", "vibraligne-192.png", "vibraligne-512.png",
                  "manifest.webmanifest"];

self.addEventListener("install", evenement => {
  evenement.waitUntil(caches.open(version).then(c => c.addAll(fichiers))
                        .then(() => self.skipWaiting()));
});

self.addEventListener("activate", evenement => {
  evenement.waitUntil(caches.keys()
    .then(noms => Promise.all(noms.filter(n => n.startsWith("vibraligne-") && n !== version)
                                  .map(n => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", evenement => {
  const demande = evenement.request;
  const adresse = new URL(demande.url);
  if (demande.method !== "GET" || adresse.origin !== location.origin)
    return;
  if (adresse.pathname.endsWith(".vibraligne")) {
    evenement.respondWith(fetch(demande).then(reponse => {
      if (reponse.ok) {
        const copie = reponse.clone();
        caches.open(version).then(c => c.put(demande, copie));
      }
      return reponse;
    }).catch(() => caches.match(demande).then(r => r || Response.error())));
    return;
  }
  // The page's address carries ?lang= and ?lecon=: its file is the same whatever they say.
  evenement.respondWith(caches.match(demande, {ignoreSearch: true})
                          .then(gardee => gardee || fetch(demande)));
});
