return { color = "#FFF3C848", unlit = true }
