-- The world of the online rewards' play: every role made in it has been online for forty minutes
-- today, so that the timed rewards of 5, 15 and 30 minutes are due.
CREATE TRIGGER forty_minutes_online AFTER INSERT ON roles
BEGIN
  INSERT INTO online_days (role, day, seconds) VALUES (NEW.id, CAST(strftime('%s', 'now') AS INTEGER) / 86400, 2400);
END;
