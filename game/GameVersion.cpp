// placeholder until the first game source lands
