// The page's elements by their ids, and where the focus is, for the page's scripts.

export function el(id) {
  return document.getElementById(id);
}

// Whether the focus is on an element marked data-ogloszenia (the board), whose description says
// the view's announcements where the focus is.
export function fokusSlyszyOgloszenia() {
  var fokus = document.activeElement;
  return fokus !== null && fokus.hasAttribute('data-ogloszenia');
}
