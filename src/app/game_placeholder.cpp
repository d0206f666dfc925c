namespace astro_placeholder { int unused = 0; }
