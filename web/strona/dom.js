// The page's elements by their ids, for the page's scripts.

export function el(id) {
  return document.getElementById(id);
}
