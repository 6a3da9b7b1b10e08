-- Every role made in this world has been online for ten minutes today, so that the first timed
-- reward (five minutes) is due as soon as it enters the game.
CREATE TRIGGER rewards_due AFTER INSERT ON roles
BEGIN
  INSERT INTO online_days (role, day, seconds) VALUES (NEW.id, CAST(strftime('%s', 'now') AS INTEGER) / 86400, 600);
END;
