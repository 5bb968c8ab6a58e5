// The astronomy layer's sources live beside this file.
namespace velmo::astro {}
